#pragma once
// What a proxy knows of the class of its record: the record type, and the
// CLASSES entry it came with (class name, application, proxy flags), which
// the DXF writer gives back. A record of a type no CLASS entry names has the
// last subclass marker of its record as class name and no application.

#include "mfc/String.h"

struct ProxyClassEntry {
    CString dxfName;
    CString className;
    CString applicationName;
    int proxyFlags = 0;
};

#pragma once
// What the proxies share: every group of the record is kept by the filer as
// it was read, and the proxy notes the last subclass marker and its layer.

#include "arx/db/AcDbDxfFiler.h"

#include <functional>

class DxfProxyGroups {
public:
    // Keeps every group; the callback sees each one (as read) first.
    // eNotApplicable when the filer keeps no groups (a proxy is only read
    // from a DXF file).
    static Acad::ErrorStatus keepAll(AcDbDxfFiler* filer, CString& className,
                                     const std::function<void(const ResItem&)>& seen);
};

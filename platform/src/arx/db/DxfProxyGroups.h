#pragma once
// What the proxies share: every group of the record is kept by the filer as
// it was read, the proxy noting the last subclass marker; and their class
// entry and kept groups filed through a DWG filer, for a copy.

#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/detail/ProxyClassEntry.h"

#include <functional>

class AcDbDwgFiler;
class AcDbObject;

class DxfProxyGroups {
public:
    // Keeps every group; the callback sees each one (as read) first. A
    // class name not yet known becomes the record's last subclass marker.
    // eNotApplicable, nothing read, when the filer keeps no groups.
    static Acad::ErrorStatus keepAll(AcDbDxfFiler* filer, ProxyClassEntry& entry,
                                     const std::function<void(const ResItem&)>& seen);
    // Kept groups of a file without handles (before R13) hold none: the
    // record is written with the object's own, which a reader now wants.
    static void writeMissingHandle(AcDbDxfFiler* filer, const AcDbObject& object);
    static void dwgOut(AcDbDwgFiler* filer, const ProxyClassEntry& entry, const AcDbObject& object);
    // The object's kept groups are replaced only when all was read.
    static Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer, ProxyClassEntry& entry, AcDbObject& object);
};

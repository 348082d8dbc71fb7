#include "arx/db/DxfProxyGroups.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbObject.h"

#include <algorithm>
#include <string>

Acad::ErrorStatus DxfProxyGroups::keepAll(AcDbDxfFiler* filer, ProxyClassEntry& entry,
                                          const std::function<void(const ResItem&)>& seen)
{
    CString marker;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (!filer->keepLastItem(L"")) {
            filer->pushBackItem();
            return Acad::eNotApplicable;
        }
        if (item.code == AcDb::kDxfSubclass)
            marker = item.text;
        if (seen)
            seen(item);
    }
    if (entry.className.IsEmpty())
        entry.className = marker;
    const Acad::ErrorStatus status = filer->filerStatus();
    return status == Acad::eEndOfFile ? Acad::eOk : status;
}

void DxfProxyGroups::writeMissingHandle(AcDbDxfFiler* filer, const AcDbObject& object)
{
    const DxfVerbatimGroups& kept = object.keptDxfGroups();
    // A proxy's handle is its group 5 (105 is a dimension style's, which is no proxy).
    if (std::none_of(kept.begin(), kept.end(), [](const DxfVerbatimGroup& g) { return g.code == AcDb::kDxfHandle; }))
        filer->writeHandle(AcDb::kDxfHandle, object.handle());
}

void DxfProxyGroups::dwgOut(AcDbDwgFiler* filer, const ProxyClassEntry& entry, const AcDbObject& object)
{
    filer->writeString(entry.dxfName.GetString());
    filer->writeString(entry.className.GetString());
    filer->writeString(entry.applicationName.GetString());
    filer->writeInt32(entry.proxyFlags);
    const DxfVerbatimGroups& kept = object.keptDxfGroups();
    filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
    for (const DxfVerbatimGroup& group : kept) {
        filer->writeInt32(group.code);
        filer->writeUInt32(static_cast<Adesk::UInt32>(group.raw.size()));
        filer->writeBytes(group.raw.data(), static_cast<Adesk::UInt32>(group.raw.size()));
        filer->writeString(group.subclass.GetString());
    }
}

Acad::ErrorStatus DxfProxyGroups::dwgIn(AcDbDwgFiler* filer, ProxyClassEntry& entry, AcDbObject& object)
{
    ProxyClassEntry read;
    Adesk::Int32 flags = 0;
    filer->readString(read.dxfName);
    filer->readString(read.className);
    filer->readString(read.applicationName);
    filer->readInt32(&flags);
    read.proxyFlags = flags;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    DxfVerbatimGroups kept;
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        DxfVerbatimGroup group;
        Adesk::Int32 code = 0;
        Adesk::UInt32 length = 0;
        filer->readInt32(&code);
        filer->readUInt32(&length);
        if (filer->filerStatus() != Acad::eOk)
            break;
        group.code = code;
        group.raw.resize(length);
        filer->readBytes(group.raw.data(), length);
        filer->readString(group.subclass);
        kept.push_back(std::move(group));
    }
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    entry = std::move(read);
    object.setKeptDxfGroups(std::move(kept));
    return Acad::eOk;
}

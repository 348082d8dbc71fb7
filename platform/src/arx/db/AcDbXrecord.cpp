#include "arx/db/AcDbXrecord.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/ResItemFiling.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0)

namespace {

bool isRecordCode(int code)
{
    // Any DXF group except the structural ones (0, 5, 100, 102, 105) and the
    // application name that starts extended data (1001). The extended-data
    // value codes (1000, 1003, 1070, ...) are accepted, as on the platform;
    // the axis tag keeps its numbers as 1000 groups in an xrecord.
    if (code >= 1000)
        return code <= 1071 && code != 1001 && acutResKind(code) != ResKind::kNone;
    return code > 0 && code != 5 && code != 100 && code != 102 && code != 105 && acutResKind(code) != ResKind::kNone;
}

} // namespace

AcDbXrecord::AcDbXrecord() = default;

AcDbXrecord::~AcDbXrecord() = default;

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase* database) const
{
    (void)database;
    assertReadEnabled();
    if (chain == nullptr)
        return Acad::eInvalidInput;
    *chain = m_items.toChain();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase* database)
{
    return setFromRbChain(&chain, database);
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* chain, AcDbDatabase* database)
{
    (void)database;
    assertWriteEnabled();
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        if (!isRecordCode(rb->restype))
            return Acad::eInvalidResBuf;
    }
    m_items = SharedResItems(ResItemList(chain));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    dwgOutItems(filer, m_items.list());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItemList items = dwgInItems(filer);
    if (filer->filerStatus() == Acad::eOk)
        m_items = SharedResItems(items);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbXrecord");
    filer->writeInt16(280, 1);
    ResItem item;
    for (std::size_t place = 0; m_items.next(place, item);)
        filer->writeItem(item);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    if (!filer->atSubclassData(L"AcDbXrecord")) {
        filer->setError(Acad::eMissingDxfField, L"\nError: expected the AcDbXrecord subclass marker");
        return filer->filerStatus();
    }
    ResItemList items;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == 280 && items.isEmpty())
            continue;
        if (!isRecordCode(item.code)) {
            filer->pushBackItem();
            break;
        }
        items.append(item);
    }
    if (filer->filerStatus() == Acad::eOk)
        m_items = SharedResItems(items);
    return filer->filerStatus();
}

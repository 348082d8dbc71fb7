#include "arx/db/ResItemFiling.h"

#include "arx/db/AcDbDwgFiler.h"

namespace {

void writeItem(AcDbDwgFiler* filer, const ResItem& item)
{
    filer->writeInt16(static_cast<Adesk::Int16>(item.code));
    switch (item.kind()) {
    case ResKind::kString:
        filer->writeString(item.text.GetString());
        break;
    case ResKind::kReal:
        filer->writeDouble(item.real);
        break;
    case ResKind::kPoint:
        filer->writePoint3d(item.point);
        break;
    case ResKind::kInt16:
    case ResKind::kInt32:
    case ResKind::kInt64:
        filer->writeInt64(item.integer);
        break;
    case ResKind::kName:
        filer->writeSoftPointerId(item.id);
        break;
    case ResKind::kBinary:
        filer->writeUInt32(static_cast<Adesk::UInt32>(item.bytes.size()));
        filer->writeBytes(item.bytes.data(), static_cast<Adesk::UInt32>(item.bytes.size()));
        break;
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
}

ResItem readItem(AcDbDwgFiler* filer)
{
    Adesk::Int16 code = 0;
    filer->readInt16(&code);
    ResItem item;
    item.code = code;
    switch (item.kind()) {
    case ResKind::kString:
        filer->readString(item.text);
        break;
    case ResKind::kReal:
        filer->readDouble(&item.real);
        break;
    case ResKind::kPoint:
        filer->readPoint3d(&item.point);
        break;
    case ResKind::kInt16:
    case ResKind::kInt32:
    case ResKind::kInt64:
        filer->readInt64(&item.integer);
        break;
    case ResKind::kName:
        filer->readSoftPointerId(&item.id);
        break;
    case ResKind::kBinary: {
        Adesk::UInt32 size = 0;
        filer->readUInt32(&size);
        if (filer->filerStatus() == Acad::eOk && size <= 1u << 20) {
            item.bytes.resize(size);
            filer->readBytes(item.bytes.data(), size);
        } else {
            filer->setFilerStatus(Acad::eFilerError);
        }
        break;
    }
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
    return item;
}

} // namespace

void dwgOutItems(AcDbDwgFiler* filer, const ResItemList& items)
{
    filer->writeUInt32(static_cast<Adesk::UInt32>(items.items().size()));
    for (const ResItem& item : items.items())
        writeItem(filer, item);
}

ResItemList dwgInItems(AcDbDwgFiler* filer)
{
    ResItemList items;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i)
        items.append(readItem(filer));
    return items;
}

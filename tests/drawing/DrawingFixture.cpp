#include "DrawingFixture.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbXrecord.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunDat.h"
#include "arxbase/QvLayer.h"

const wchar_t* const kAxisLayer = L"QV_轴网";
const wchar_t* const kDimLayer = L"QV_轴网dim";
const wchar_t* const kGridId = L"5f0c1f4e-8a55-4c1b-9a6e-2d3b4c5d6e7f";

DrawingFixture::DrawingFixture()
{
    for (const wchar_t* name : {kAxisLayer, kDimLayer}) {
        AcCmColor color;
        color.setColorIndex(1);
        AcDbObjectId layerId;
        QvLayer::CreateNewLayer(&m_db, name, color, AcDbObjectId::kNull, layerId, 0);
    }
}

std::vector<AcDbObjectId> DrawingFixture::ModelSpace() const { return ModelSpaceOf(m_db); }

std::vector<AcDbObjectId> ModelSpaceOf(const AcDbDatabase& db)
{
    std::vector<AcDbObjectId> live;
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return live;
    for (const AcDbObjectId& id : modelSpace->entityIds())
        if (!id.isErased())
            live.push_back(id);
    modelSpace->close();
    return live;
}

AcDbObjectId DrawingFixture::AddPlainLine(const AcGePoint3d& start, const AcGePoint3d& end)
{
    auto* line = new AcDbLine(start, end);
    AcDbObjectId id;
    if (CGUtilDb::append(&m_db, line, id) == 0) {
        delete line;
        ADD_FAILURE() << "the line was not appended";
        return id;
    }
    line->close();
    return id;
}

void DrawingFixture::SetXData(AcDbObjectId id, resbuf* chain)
{
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext)
        if (rb->restype == AcDb::kDxfRegAppName)
            QvFun::dat::RegAppName(&m_db, rb->resval.rstring);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(object->setXData(chain), Acad::eOk);
    object->close();
    acutRelRb(chain);
}

void DrawingFixture::LockLayer(const wchar_t* name)
{
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(m_db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    const Acad::ErrorStatus status = table->getAt(name, layer, AcDb::kForWrite);
    table->close();
    ASSERT_EQ(status, Acad::eOk);
    layer->setIsLocked(true);
    layer->close();
}

std::vector<std::pair<int, CString>> DrawingFixture::Xrecord(AcDbObjectId id, const wchar_t* key)
{
    std::vector<std::pair<int, CString>> groups;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return groups;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk)
        return groups;
    AcDbXrecord* record = nullptr;
    if (dictionary->getAt(key, record, AcDb::kForRead) == Acad::eOk) {
        resbuf* chain = nullptr;
        record->rbChain(&chain);
        groups = Groups(chain);
        acutRelRb(chain);
        record->close();
    }
    dictionary->close();
    return groups;
}

std::vector<CString> DrawingFixture::DictionaryKeys(AcDbObjectId id)
{
    std::vector<CString> keys;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return keys;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk)
        return keys;
    for (const AcDbDictionary::Entry& entry : dictionary->entries())
        if (!entry.id.isErased())
            keys.push_back(entry.key);
    dictionary->close();
    return keys;
}

DrawingFixture::ModelSpaceHold::ModelSpaceHold(AcDbDatabase* db)
{
    EXPECT_EQ(acdbOpenObject(m_modelSpace, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
}

DrawingFixture::ModelSpaceHold::~ModelSpaceHold()
{
    if (m_modelSpace != nullptr)
        m_modelSpace->close();
}

std::vector<std::pair<int, CString>> Groups(const resbuf* chain)
{
    std::vector<std::pair<int, CString>> groups;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        CString value;
        switch (acutResKind(rb->restype)) {
        case ResKind::kString:
            value = rb->resval.rstring;
            break;
        case ResKind::kInt16:
            value.Format(L"%d", rb->resval.rint);
            break;
        case ResKind::kInt32:
            value.Format(L"%d", rb->resval.rlong);
            break;
        case ResKind::kReal:
            value.Format(L"%g", rb->resval.rreal);
            break;
        default:
            break;
        }
        groups.emplace_back(rb->restype, value);
    }
    return groups;
}

#include "ArxBaseTestFixture.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunEnt.h"

#include <vector>

TEST_F(ArxBaseTest, AppendPutsTheEntityInModelSpaceStillOpen)
{
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId id;
    ASSERT_NE(CGUtilDb::append(line, id), 0); // the working database
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(id.database(), m_db);
    EXPECT_TRUE(line->isWriteEnabled());
    EXPECT_EQ(line->ownerId(), m_db->modelSpaceId());
    line->close();
}

TEST_F(ArxBaseTest, AppendToAGivenDatabaseKeepsALayerSetBefore)
{
    AcDbDatabase other;
    MakeLayer(&other, L"QV_轴网");
    MakeLayer(m_db, L"QV_轴网");
    auto* line = new AcDbLine();
    ASSERT_EQ(line->setLayer(L"QV_轴网"), Acad::eOk); // found in the working database
    AcDbObjectId id;
    ASSERT_EQ(CGUtilDb::append(&other, line, id), 1);
    EXPECT_EQ(id.database(), &other);
    EXPECT_EQ(line->layer(), L"QV_轴网");
    EXPECT_EQ(line->layerId(), QvLayer::GetLayerId(&other, L"QV_轴网"));
    line->close();
}

TEST_F(ArxBaseTest, AFailedAppendLeavesTheEntityToTheCaller)
{
    auto* line = new AcDbLine();
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(nullptr, line, id), 0);
    EXPECT_TRUE(id.isNull());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(CGUtilDb::append(line, id), 0);
    EXPECT_EQ(CGUtilDb::append(m_db, nullptr, id), 0);
    delete line;

    const AcDbObjectId resident = Line();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, resident, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(CGUtilDb::append(m_db, entity, id), 0); // already in a database
    entity->close();
}

TEST_F(ArxBaseTest, ModelSpaceIteratorWalksTheEntitiesInOrder)
{
    const AcDbObjectIdArray made = idArray({Line(), Line(), Line()});
    Erase(made[1]);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(m_db));
    ASSERT_NE(it, nullptr);
    AcDbObjectIdArray seen;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        ASSERT_EQ(it->getEntityId(id), Acad::eOk);
        seen.append(id);
    }
    EXPECT_EQ(seen, idArray({made[0], made[2]}));
    EXPECT_EQ(CGUtilDb::GetModelSpaceRecordIterator(nullptr), nullptr);
}

TEST_F(ArxBaseTest, RegAppNameRegistersOnce)
{
    const CString app = L"0f8fad5b-d9cb-469f-a165-70867728950e";
    EXPECT_EQ(QvFun::dat::RegAppName(m_db, app), 1);
    EXPECT_EQ(QvFun::dat::RegAppName(m_db, app), 1);
    AcDbRegAppTable* table = nullptr;
    ASSERT_EQ(m_db->getRegAppTable(table), Acad::eOk);
    int count = 0;
    for (const AcDbObjectId& id : table->recordIds())
        count += id.isErased() ? 0 : 1;
    EXPECT_TRUE(table->has(app));
    table->close();
    EXPECT_EQ(count, 2); // "ACAD" and the new one

    EXPECT_EQ(QvFun::dat::RegAppName(m_db, L"bad<name"), 0);
    EXPECT_EQ(QvFun::dat::RegAppName(m_db, L""), 0);
    EXPECT_EQ(QvFun::dat::RegAppName(nullptr, app), 0);
}

TEST_F(ArxBaseTest, IsObjectValidAnswersForLiveObjectsOnly)
{
    const AcDbObjectId live = Line();
    const AcDbObjectId erased = Line();
    Erase(erased);
    EXPECT_NE(QvFun::ent::IsObjectValid(live), 0);
    EXPECT_EQ(QvFun::ent::IsObjectValid(erased), 0);
    EXPECT_EQ(QvFun::ent::IsObjectValid(AcDbObjectId()), 0);

    AcDbObjectId orphan;
    {
        AcDbDatabase gone;
        orphan = MakeLine(&gone, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        EXPECT_NE(QvFun::ent::IsObjectValid(orphan), 0);
    }
    EXPECT_EQ(QvFun::ent::IsObjectValid(orphan), 0); // its database was deleted
}

TEST_F(ArxBaseTest, OpenActionClosesWhatItHolds)
{
    const AcDbObjectId a = Line();
    const AcDbObjectId b = Line();
    {
        CQvAcDbOpenAction guard;
        AcDbObject* object = nullptr;
        ASSERT_EQ(guard.OpenObject(object, a, AcDb::kForWrite, false, L"caller.cpp", 12), Acad::eOk);
        EXPECT_EQ(object->objectId(), a);
        EXPECT_EQ(guard.Where(), L"caller.cpp(12)");
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(guard.OpenEntity(entity, b, AcDb::kForWrite), Acad::eOk); // a is closed first
        EXPECT_FALSE(object->isWriteEnabled());
        AcDbObject* again = nullptr;
        EXPECT_EQ(acdbOpenObject(again, b, AcDb::kForRead), Acad::eWasOpenForWrite);
    }
    AcDbObject* again = nullptr;
    ASSERT_EQ(acdbOpenObject(again, b, AcDb::kForWrite), Acad::eOk); // closed at the end of the scope
    again->close();
}

TEST_F(ArxBaseTest, AFailedOpenLeavesThePointerAndHoldsNothing)
{
    const AcDbObjectId erased = Line();
    Erase(erased);
    AcDbObject* const sentinel = reinterpret_cast<AcDbObject*>(0x10);
    struct Case {
        AcDbObjectId id;
        Acad::ErrorStatus status;
    };
    const std::vector<Case> cases = {{AcDbObjectId(), Acad::eNullObjectId}, {erased, Acad::eWasErased}};
    for (const Case& c : cases) {
        CQvAcDbOpenAction guard;
        AcDbObject* object = sentinel;
        EXPECT_EQ(guard.OpenObject(object, c.id, AcDb::kForRead), c.status);
        EXPECT_EQ(object, sentinel);
        EXPECT_FALSE(guard.IsOpen());
    }
    CQvAcDbOpenAction guard;
    AcDbEntity* entity = nullptr;
    EXPECT_NE(guard.OpenEntity(entity, m_db->layerTableId(), AcDb::kForRead), Acad::eOk); // no entity
    EXPECT_EQ(entity, nullptr);
    EXPECT_FALSE(guard.IsOpen());
    guard.CloseAction(); // nothing to close
    AcDbObject* object = nullptr;
    EXPECT_EQ(guard.OpenObject(object, erased, AcDb::kForRead, true), Acad::eOk); // with the open-erased flag
    EXPECT_TRUE(object->isErased());
}

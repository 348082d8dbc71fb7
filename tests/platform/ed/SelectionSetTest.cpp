#include "support/AppendEntity.h"
#include "support/IdArray.h"
#include "support/ScopedWorkingDatabase.h"

#include "arx/db/AcDb.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdSelection.h"
#include "arx/ed/SelectionSetTable.h"
#include "arx/ed/WildcardPattern.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

// An entity type of its own, so that type filters have two kinds to tell apart.
class SelectionTestMark : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(SelectionTestMark)

public:
    SelectionTestMark() = default;
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(SelectionTestMark, AcDbEntity, 0, 0, 0, TESTMARK, QvTest)

namespace {

using Chain = std::unique_ptr<resbuf, int (*)(resbuf*)>;
Chain chain(resbuf* rb) { return Chain(rb, acutRelRb); }

// A drawing in the current document, with helpers to fill it.
class Selection : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = new AcDbDatabase();
        acDocManager->addDocument(m_db, true, L"Selection.dwg");
        m_openSets = SelectionSetTable::OpenCount();
    }
    void TearDown() override
    {
        acDocManager->closeAllDocuments();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EXPECT_EQ(SelectionSetTable::OpenCount(), m_openSets) << "a test left a selection set open";
    }

    static void AddLayer(AcDbDatabase* db, const wchar_t* name)
    {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord();
        ASSERT_EQ(layer->setName(name), Acad::eOk);
        ASSERT_EQ(table->add(layer), Acad::eOk);
        layer->close();
        table->close();
    }

    static void RegApp(AcDbDatabase* db, const wchar_t* name)
    {
        AcDbRegAppTable* table = nullptr;
        ASSERT_EQ(db->getRegAppTable(table, AcDb::kForWrite), Acad::eOk);
        if (!table->has(name)) {
            auto* app = new AcDbRegAppTableRecord();
            app->setName(name);
            table->add(app);
            app->close();
        }
        table->close();
    }

    // Appends the entity to model space (or paper space) on the layer, with
    // extended data of the application when one is named.
    static AcDbObjectId Add(AcDbDatabase* db, AcDbEntity* entity, const wchar_t* layer, const wchar_t* app = nullptr,
                            bool paperSpace = false)
    {
        const AcDbObjectId id = appendEntity(paperSpace ? db->paperSpaceId() : db->modelSpaceId(), entity);
        EXPECT_EQ(entity->setLayer(layer), Acad::eOk) << layer;
        if (app != nullptr) {
            RegApp(db, app);
            Chain xdata = chain(acutBuildList(AcDb::kDxfRegAppName, app, AcDb::kDxfXdInteger16, 1, 0));
            EXPECT_EQ(entity->setXData(xdata.get()), Acad::eOk);
        }
        entity->close();
        return id;
    }

    AcDbObjectId Line(const wchar_t* layer, const wchar_t* app = nullptr)
    {
        return Add(m_db, new AcDbLine(), layer, app);
    }

    // The ids of an "X" selection with the filter, empty when it answers RTERROR.
    static AcDbObjectIdArray SelectX(const resbuf* filter, int expectedStatus = RTNORM)
    {
        ads_name ss = {0, 0};
        EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, ss), expectedStatus);
        AcDbObjectIdArray ids;
        Adesk::Int32 n = 0;
        if (acedSSLength(ss, &n) != RTNORM)
            return ids;
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name name;
            AcDbObjectId id;
            EXPECT_EQ(acedSSName(ss, i, name), RTNORM);
            EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
            ids.append(id);
        }
        EXPECT_EQ(acedSSFree(ss), RTNORM);
        return ids;
    }

    AcDbDatabase* m_db = nullptr;
    int m_openSets = 0;
};

} // namespace

TEST_F(Selection, SelectAllTakesModelThenPaperSpaceInOrderAndSkipsErased)
{
    AddLayer(m_db, L"A");
    const AcDbObjectId paper = Add(m_db, new AcDbLine(), L"A", nullptr, true);
    const AcDbObjectId first = Line(L"A");
    const AcDbObjectId gone = Line(L"0");
    const AcDbObjectId last = Add(m_db, new SelectionTestMark(), L"0");
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, gone, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->erase(), Acad::eOk);
    object->close();

    EXPECT_EQ(SelectX(nullptr), idArray({first, last, paper}));
    EXPECT_EQ(SelectX(chain(acutBuildList(8, L"A", 0)).get()), idArray({first, paper}));
}

TEST_F(Selection, FiltersMatchByThePlatformsWildcardRules)
{
    for (const wchar_t* layer : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid", L"QV_轴#网", L"QV_轴1网"})
        AddLayer(m_db, layer);
    std::map<CString, AcDbObjectId> on;
    for (const wchar_t* layer : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid", L"QV_轴#网", L"QV_轴1网"})
        on[layer] = Line(layer);
    const AcDbObjectId mark = Add(m_db, new SelectionTestMark(), L"QV_轴网");

    struct Case {
        int group; // group 0 is written RTDXF0 in a chain
        CString value;
        AcDbObjectIdArray expected;
    };
    const std::vector<Case> cases = {
        {8, L"QV_轴网", idArray({on[L"QV_轴网"], mark})},
        {8, L"qv_轴网DIM", idArray({on[L"QV_轴网dim"]})},
        {8, L"QV_轴网dim,QV_轴网Aid", idArray({on[L"QV_轴网dim"], on[L"QV_轴网Aid"]})},
        {8, L"QV_轴网?*", idArray({on[L"QV_轴网dim"], on[L"QV_轴网Aid"]})},
        {8, L"QV_轴#网", idArray({on[L"QV_轴1网"]})}, // "#" is a digit unless escaped
        {8, WildcardPattern::Escape(L"QV_轴#网"), idArray({on[L"QV_轴#网"]})},
        {8, L"~QV_轴网*", idArray({on[L"QV_轴#网"], on[L"QV_轴1网"]})},
        {RTDXF0, L"LINE",
         idArray({on[L"QV_轴网"], on[L"QV_轴网dim"], on[L"QV_轴网Aid"], on[L"QV_轴#网"], on[L"QV_轴1网"]})},
        {RTDXF0, L"testmark", idArray({mark})},
        {RTDXF0, L"CIRCLE,TESTMARK", idArray({mark})},
    };
    for (const Case& c : cases) {
        Chain filter = chain(acutBuildList(c.group, c.value.GetString(), 0));
        EXPECT_EQ(SelectX(filter.get()), c.expected) << c.group << " " << c.value.GetString();
    }
}

TEST_F(Selection, ApplicationFiltersSelectByExtendedData)
{
    AddLayer(m_db, L"QV_轴网");
    const wchar_t* grid1 = L"0f8fad5b-d9cb-469f-a165-70867728950e";
    const wchar_t* grid2 = L"7c9e6679-7425-40de-944b-e07fc1f90ae7";
    const AcDbObjectId a = Line(L"QV_轴网", grid1);
    const AcDbObjectId b = Line(L"0", grid1);
    const AcDbObjectId c = Line(L"QV_轴网", grid2);
    Line(L"QV_轴网");

    EXPECT_EQ(SelectX(chain(acutBuildList(1001, grid1, 0)).get()), idArray({a, b}));
    EXPECT_EQ(SelectX(chain(acutBuildList(-3, 1001, grid2, 0)).get()), idArray({c}));
    EXPECT_EQ(SelectX(chain(acutBuildList(1001, grid1, 8, L"QV_轴网", 0)).get()), idArray({a}));
    const CString both = WildcardPattern::Escape(grid1) + L"," + WildcardPattern::Escape(grid2);
    EXPECT_EQ(SelectX(chain(acutBuildList(1001, both.GetString(), 8, L"QV_轴网", 0)).get()), idArray({a, c}));
}

TEST_F(Selection, NothingSelectedAnswersErrorAndLeavesNoSet)
{
    Line(L"0");
    const int open = SelectionSetTable::OpenCount();
    ads_name ss = {0, 0};
    Chain filter = chain(acutBuildList(8, L"nowhere", 0));
    EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, filter.get(), ss), RTERROR);
    EXPECT_EQ(SelectionSetTable::OpenCount(), open);
    EXPECT_EQ(acedSSFree(ss), RTERROR); // freeing the unset name is harmless

    Chain unsupported = chain(acutBuildList(62, 1, 0));
    SelectX(unsupported.get(), RTERROR);
    SelectX(nullptr, RTNORM);
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN); // the user selection, with no input
}

TEST_F(Selection, SelectAllReadsTheCurrentDocumentNotTheWorkingDatabase)
{
    const AcDbObjectId mine = Line(L"0");
    AcDbDatabase other;
    Add(&other, new AcDbLine(), L"0");
    Add(&other, new AcDbLine(), L"0");
    ScopedWorkingDatabase working(&other);
    EXPECT_EQ(SelectX(nullptr), idArray({mine}));

    acDocManager->closeAllDocuments();
    SelectX(nullptr, RTERROR); // no document, nothing to select from
}

TEST_F(Selection, SetNamesThatAreNoOpenSetAreRefusedSafely)
{
    const AcDbObjectId id = Line(L"0");
    ads_name ss = {0, 0};
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
    ads_name entity;
    EXPECT_EQ(acedSSName(ss, 1, entity), RTERROR);
    EXPECT_EQ(acedSSName(ss, -1, entity), RTERROR);
    Adesk::Int32 n = 0;
    ads_name entityName;
    ASSERT_EQ(acdbGetAdsName(entityName, id), Acad::eOk);
    EXPECT_EQ(acedSSLength(entityName, &n), RTERROR); // an entity name is no set name
    ASSERT_EQ(acedSSFree(ss), RTNORM);

    const ads_name garbage = {-7, 123456789};
    for (const std::int64_t* name : {static_cast<const std::int64_t*>(ss), garbage}) {
        EXPECT_EQ(acedSSFree(name), RTERROR);
        EXPECT_EQ(acedSSLength(name, &n), RTERROR);
        EXPECT_EQ(acedSSName(name, 0, entity), RTERROR);
    }
}

TEST_F(Selection, SetsAreBuiltAndChangedMemberByMember)
{
    const AcDbObjectId a = Line(L"0");
    const AcDbObjectId b = Line(L"0");
    ads_name na, nb, ss;
    ASSERT_EQ(acdbGetAdsName(na, a), Acad::eOk);
    ASSERT_EQ(acdbGetAdsName(nb, b), Acad::eOk);
    ASSERT_EQ(acedSSAdd(na, nullptr, ss), RTNORM);
    EXPECT_EQ(acedSSAdd(nb, ss, ss), RTNORM);
    EXPECT_EQ(acedSSAdd(na, ss, ss), RTNORM); // a member joins once
    Adesk::Int32 n = 0;
    ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(acedSSMemb(nb, ss), RTNORM);
    EXPECT_EQ(acedSSDel(nb, ss), RTNORM);
    EXPECT_EQ(acedSSMemb(nb, ss), RTERROR);
    EXPECT_EQ(acedSSDel(nb, ss), RTERROR);
    EXPECT_EQ(acedSSFree(ss), RTNORM);
}

TEST_F(Selection, AtMostTheHostsNumberOfSetsAreOpen)
{
    Line(L"0");
    std::vector<std::array<std::int64_t, 2>> sets;
    for (;;) {
        ads_name ss;
        if (acedSSAdd(nullptr, nullptr, ss) != RTNORM)
            break;
        sets.push_back({ss[0], ss[1]});
        ASSERT_LE(sets.size(), 200u);
    }
    EXPECT_EQ(static_cast<int>(sets.size()) + m_openSets, SelectionSetTable::kMaxOpen);
    ads_name extra;
    EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, extra), RTERROR);
    for (const auto& ss : sets)
        EXPECT_EQ(acedSSFree(ss.data()), RTNORM);
}

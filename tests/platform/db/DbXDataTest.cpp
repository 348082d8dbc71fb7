#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/detail/ResItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class XDataProbe : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(XDataProbe)
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(XDataProbe, AcDbEntity, 0, 0, 0, XDATAPROBE, QvTest)

namespace {

using Chain = std::unique_ptr<resbuf, int (*)(resbuf*)>;
Chain chain(resbuf* rb) { return Chain(rb, acutRelRb); }

// The group codes and string values of a chain, for comparing.
std::vector<std::pair<int, CString>> groups(const resbuf* rb)
{
    std::vector<std::pair<int, CString>> out;
    for (; rb != nullptr; rb = rb->rbnext) {
        CString value;
        if (acutResKind(rb->restype) == ResKind::kString)
            value = rb->resval.rstring;
        else if (acutResKind(rb->restype) == ResKind::kInt16)
            value.Format(L"%d", rb->resval.rint);
        out.emplace_back(rb->restype, value);
    }
    return out;
}

class DbXData : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcDbRegAppTable* apps = nullptr;
        ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
        for (const wchar_t* name : {L"GRID-A", L"GRID-B", L"轴网"}) {
            auto* app = new AcDbRegAppTableRecord();
            app->setName(name);
            ASSERT_EQ(apps->add(app), Acad::eOk);
            app->close();
        }
        apps->close();
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        probe = new XDataProbe();
        ASSERT_EQ(space->appendAcDbEntity(probe), Acad::eOk);
        space->close();
    }
    void TearDown() override { probe->close(); }

    Acad::ErrorStatus set(resbuf* rb)
    {
        Chain data = chain(rb);
        return probe->setXData(data.get());
    }

    AcDbDatabase db;
    XDataProbe* probe = nullptr;
};

TEST_F(DbXData, SettingOneApplicationKeepsTheOthersInOrder)
{
    ASSERT_EQ(set(acutBuildList(1001, L"GRID-A", 1070, 1, 1000, L"APPTYPE_AXIS", 0)), Acad::eOk);
    ASSERT_EQ(set(acutBuildList(1001, L"GRID-B", 1000, L"b", 0)), Acad::eOk);
    ASSERT_EQ(set(acutBuildList(1001, L"grid-a", 1000, L"new", 0)), Acad::eOk);

    Chain all = chain(probe->xData());
    const std::vector<std::pair<int, CString>> expected = {
        {1001, L"grid-a"}, {1000, L"new"}, {1001, L"GRID-B"}, {1000, L"b"}};
    EXPECT_EQ(groups(all.get()), expected);

    Chain one = chain(probe->xData(L"GRID-B"));
    const std::vector<std::pair<int, CString>> onlyB = {{1001, L"GRID-B"}, {1000, L"b"}};
    EXPECT_EQ(groups(one.get()), onlyB);
    EXPECT_EQ(probe->xData(L"轴网"), nullptr);
}

TEST_F(DbXData, AnApplicationWithoutGroupsLosesItsData)
{
    ASSERT_EQ(set(acutBuildList(1001, L"GRID-A", 1000, L"a", 1001, L"轴网", 1000, L"中文", 0)), Acad::eOk);
    ASSERT_EQ(set(acutBuildList(1001, L"GRID-A", 0)), Acad::eOk);
    Chain all = chain(probe->xData());
    const std::vector<std::pair<int, CString>> expected = {{1001, L"轴网"}, {1000, L"中文"}};
    EXPECT_EQ(groups(all.get()), expected);
    const AcArray<CString> apps = probe->xDataApps();
    ASSERT_EQ(apps.length(), 1);
    EXPECT_EQ(apps[0], CString(L"轴网"));
}

TEST_F(DbXData, CopiesCarryTheData)
{
    ASSERT_EQ(set(acutBuildList(1001, L"轴网", 1070, 1, 1000, L"APPTYPE_AXIS", 1003, L"QV_轴网", 0)), Acad::eOk);
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(probe->clone()));
    ASSERT_NE(copy, nullptr);
    Chain original = chain(probe->xData());
    Chain copied = chain(copy->xData());
    EXPECT_EQ(ResItemList(copied.get()), ResItemList(original.get()));
}

// Objects given equal data may hold it together; a change to one leaves
// the other as it was.
TEST_F(DbXData, AChangeToOneOfTwoObjectsWithEqualDataLeavesTheOther)
{
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* twin = new XDataProbe();
    ASSERT_EQ(space->appendAcDbEntity(twin), Acad::eOk);
    space->close();
    Chain data = chain(acutBuildList(1001, L"GRID-A", 1000, L"same", 1001, L"GRID-B", 1000, L"b", 0));
    ASSERT_EQ(probe->setXData(data.get()), Acad::eOk);
    ASSERT_EQ(twin->setXData(data.get()), Acad::eOk);
    ASSERT_EQ(set(acutBuildList(1001, L"GRID-A", 1000, L"changed", 0)), Acad::eOk);

    Chain kept = chain(twin->xData());
    const std::vector<std::pair<int, CString>> expected = {
        {1001, L"GRID-A"}, {1000, L"same"}, {1001, L"GRID-B"}, {1000, L"b"}};
    EXPECT_EQ(groups(kept.get()), expected);
    Chain changed = chain(probe->xData(L"GRID-A"));
    const std::vector<std::pair<int, CString>> changedA = {{1001, L"GRID-A"}, {1000, L"changed"}};
    EXPECT_EQ(groups(changed.get()), changedA);
    EXPECT_EQ(twin->xDataApps().length(), 2);
    twin->close();
}

TEST_F(DbXData, BadChainsAreRefusedAndChangeNothing)
{
    ASSERT_EQ(set(acutBuildList(1001, L"GRID-A", 1000, L"kept", 0)), Acad::eOk);
    struct Case {
        const char* what;
        resbuf* chain;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"unregistered application", acutBuildList(1001, L"NOAPP", 1000, L"x", 0), Acad::eRegappIdNotFound},
        {"not an extended-data code", acutBuildList(1001, L"GRID-A", 8, L"layer", 0), Acad::eInvalidResBuf},
        {"no application first", acutBuildList(1000, L"x", 0), Acad::eInvalidResBuf},
        {"nothing", nullptr, Acad::eInvalidResBuf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set(c.chain), c.expected) << c.what;
    Chain all = chain(probe->xData());
    const std::vector<std::pair<int, CString>> expected = {{1001, L"GRID-A"}, {1000, L"kept"}};
    EXPECT_EQ(groups(all.get()), expected);
}

TEST(DbResBuf, BuildListTakesEachValueByItsKind)
{
    const ads_point p = {1.5, -2.0, 3.25};
    const char bytes[3] = {1, 0, 2};
    Chain rb = chain(acutBuildList(RTDXF0, L"LINE", 8, L"QV_轴网", 10, p, 40, 2.5, 70, 12, 90, 70000, 1004, 3, bytes,
                                   RTLB, RTLE, -4, L"<OR", 0));
    ASSERT_NE(rb, nullptr);
    const resbuf* r = rb.get();
    EXPECT_EQ(r->restype, RTDXF0);
    EXPECT_STREQ(r->resval.rstring, L"LINE");
    r = r->rbnext;
    EXPECT_STREQ(r->resval.rstring, L"QV_轴网");
    r = r->rbnext;
    EXPECT_DOUBLE_EQ(r->resval.rpoint[2], 3.25);
    r = r->rbnext;
    EXPECT_DOUBLE_EQ(r->resval.rreal, 2.5);
    r = r->rbnext;
    EXPECT_EQ(r->resval.rint, 12);
    r = r->rbnext;
    EXPECT_EQ(r->resval.rlong, 70000);
    r = r->rbnext;
    ASSERT_EQ(r->resval.rbinary.clen, 3);
    EXPECT_EQ(std::memcmp(r->resval.rbinary.buf, bytes, 3), 0);
    r = r->rbnext;
    EXPECT_EQ(r->restype, RTLB);
    r = r->rbnext;
    EXPECT_EQ(r->restype, RTLE);
    r = r->rbnext;
    EXPECT_STREQ(r->resval.rstring, L"<OR");
    EXPECT_EQ(r->rbnext, nullptr);

    Chain copy = chain(acutRbDup(rb.get()));
    EXPECT_EQ(ResItemList(copy.get()), ResItemList(rb.get()));
    EXPECT_NE(copy->resval.rstring, rb->resval.rstring);
}

TEST(DbResBuf, UnknownTypesGiveNoChain)
{
    EXPECT_EQ(acutBuildList(1001, L"A", 4999, 1, 0), nullptr);
    EXPECT_EQ(acutNewRb(4999), nullptr);
    EXPECT_EQ(acutRelRb(nullptr), RTNORM);
    resbuf* rb = acutNewRb(1000);
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->resval.rstring, nullptr);
    EXPECT_EQ(rb->rbnext, nullptr);
    rb->resval.rstring = acutNewString(L"owned");
    acutRelRb(rb);
}

} // namespace

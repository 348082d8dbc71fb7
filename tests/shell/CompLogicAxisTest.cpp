// The editing logic's collectors and id filters, which the grid maps and
// the commands build on.

#include "support/IdArray.h"
#include "support/QVAxisTestFixture.h"
#include "support/ScopedWorkingDatabase.h"

#include "shell/CompLogicAxis.h"

#include "arx/db/AcDbLine.h"

using namespace qvaxistest;

namespace {

class CompLogicAxisTest : public DrawingTest {
protected:
    // A line on the layer, tagged for the grid with the kind, or untagged
    // when the grid is empty.
    AcDbObjectId line(const CString& grid, const CString& layer, int kind = 0x601, const CString& number = L"1")
    {
        auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
        CQVAxis().CreateLayer(layer, 1, 0);
        entity->setLayer(layer);
        AcDbObjectId id;
        EXPECT_NE(0, CGUtilDb::append(db, entity, id));
        entity->close();
        if (grid.IsEmpty())
            return id;
        CQVEntBase tagger;
        tagger.SetXDataInfo(grid, layer, L"AXIS_A001");
        tagger.SetAxisInfo(kind, number, CString());
        EXPECT_EQ(1, tagger.WriteXData(id));
        EXPECT_EQ(1, tagger.WriteAxisNum(id));
        return id;
    }

    // A line carrying only the grid's extended data, without its records.
    AcDbObjectId xdataOnly(const CString& grid)
    {
        const AcDbObjectId id = line(CString(), L"QV_轴网");
        CQVEntBase tagger;
        tagger.SetXDataInfo(grid, L"QV_轴网", L"AXIS_A001");
        EXPECT_EQ(1, tagger.WriteXData(id));
        return id;
    }

    CCompLogicAxis& logic = *CCompLogicAxis::Instance();
};

TEST_F(CompLogicAxisTest, InstanceIsOneObjectUntilDeleted)
{
    EXPECT_EQ(&logic, CCompLogicAxis::Instance());
    CCompLogicAxis::DeleteInstance();
    CCompLogicAxis* fresh = CCompLogicAxis::Instance();
    EXPECT_NE(nullptr, fresh);
    EXPECT_EQ(fresh, CCompLogicAxis::Instance());
}

TEST_F(CompLogicAxisTest, CollectsEveryEntityOfTheGridWhateverItsLayer)
{
    const AcDbObjectId a = line(L"GridA", L"QV_轴网");
    const AcDbObjectId other = line(L"GridB", L"QV_轴网");
    const AcDbObjectId b = line(L"GridA", L"QV_轴网dim", 0x402);
    const AcDbObjectId c = xdataOnly(L"GridA");
    (void)other;

    AcDbObjectIdArray found;
    found.append(db->modelSpaceId());
    EXPECT_EQ(RTNORM, logic.CollectGridEntities(L"GridA", found));
    EXPECT_EQ(idArray({db->modelSpaceId(), a, b, c}), found);

    AcDbObjectIdArray onLayer;
    EXPECT_EQ(RTNORM, logic.CollectGridEntitiesOnLayer(L"GridA", L"QV_轴网", onLayer));
    EXPECT_EQ(idArray({a, c}), onLayer);
}

TEST_F(CompLogicAxisTest, NamesInTheFilterMatchOnlyThemselves)
{
    // "#" stands for any digit and "." for any character that is no letter
    // or digit, in a selection filter.
    const AcDbObjectId own = line(L"Grid.1", L"L#1");
    line(L"Grid.1", L"L51");
    line(L"Grid-1", L"L#1");

    AcDbObjectIdArray found;
    EXPECT_EQ(RTNORM, logic.CollectGridEntitiesOnLayer(L"Grid.1", L"L#1", found));
    EXPECT_EQ(idArray({own}), found);
    AcDbObjectIdArray grid;
    EXPECT_EQ(RTNORM, logic.CollectGridEntities(L"Grid.1", grid));
    EXPECT_EQ(2, grid.length());
}

TEST_F(CompLogicAxisTest, NothingSelectedLeavesTheListAsItWas)
{
    line(L"GridA", L"QV_轴网");
    AcDbObjectIdArray found;
    found.append(db->modelSpaceId());
    EXPECT_EQ(RTERROR, logic.CollectGridEntities(L"GridZ", found));
    EXPECT_EQ(RTERROR, logic.CollectGridEntitiesOnLayer(L"GridA", L"QV_轴网dim", found));
    EXPECT_EQ(idArray({db->modelSpaceId()}), found);
}

TEST_F(CompLogicAxisTest, CollectorsSelectFromTheCurrentDocument)
{
    line(L"GridA", L"QV_轴网");
    AcDbObjectIdArray found;
    {
        AcDbDatabase side;
        ScopedWorkingDatabase working(&side);
        EXPECT_EQ(RTNORM, logic.CollectGridEntities(L"GridA", found));
    }
    EXPECT_EQ(1, found.length());
}

TEST_F(CompLogicAxisTest, KeepAxisEntitiesDropsUntaggedIdsAndKeepsTheOrder)
{
    const AcDbObjectId a = line(L"GridA", L"QV_轴网");
    const AcDbObjectId plain = line(CString(), L"QV_轴网");
    const AcDbObjectId b = line(L"GridA", L"QV_轴网", 0x1801);
    const AcDbObjectId noRecords = xdataOnly(L"GridA");
    const AcDbObjectId c = line(L"GridB", L"QV_轴网dim", 0x402);

    AcDbObjectIdArray list = idArray({plain, a, noRecords, b, plain, AcDbObjectId(), c});
    logic.KeepAxisEntities(list);
    EXPECT_EQ(idArray({a, b, c}), list);
}

TEST_F(CompLogicAxisTest, FilterByFlagsComparesEachKindWordWithTheCode)
{
    const AcDbObjectId bay = line(L"G", L"QV_轴网", 0x601);
    const AcDbObjectId depth = line(L"G", L"QV_轴网", 0x1801);
    const AcDbObjectId dim = line(L"G", L"QV_轴网dim", 0x408);
    const AcDbObjectId plain = line(CString(), L"QV_轴网"); // kind 0
    const AcDbObjectIdArray all = idArray({bay, depth, dim, plain});

    struct Case {
        const wchar_t* op;
        int code;
        AcDbObjectIdArray expected;
    } cases[] = {
        {L"=", 0x601, idArray({bay})},
        {L"=", 0, idArray({plain})},
        {L"!=", 0x601, idArray({depth, dim, plain})},
        {L"&", 0x1, idArray({bay, depth})},
        {L"&", 0x28, idArray({dim})},
        {L"^", 0x28, idArray({bay, depth, plain})},
        {L"^", 0, idArray({bay, depth, dim, plain})},
        {L"==", 0x601, idArray({})},
        {L"", 0x601, idArray({})},
        {L"|", 0x601, idArray({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.op).ToUtf8() + " " + std::to_string(c.code));
        AcDbObjectIdArray out;
        out.append(db->modelSpaceId());
        EXPECT_EQ(RTNORM, logic.FilterByFlags(all, c.op, c.code, out));
        AcDbObjectIdArray expected = idArray({db->modelSpaceId()});
        expected.append(c.expected);
        EXPECT_EQ(expected, out);
    }
}

} // namespace

// The line operations on drawn grids: a line added, deleted, moved and
// renumbered, with its bubbles and the dimension chains of its sides re-laid.

#include "LineEditFixture.h"

#include "logicdata/UIFunction.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"
#include "query/AxisMap_Arc.h"
#include "query/AxisMap_Line.h"
#include "shell/CmdsAxisCommands.h"

using namespace lineedit;

namespace {

using Chain = std::vector<std::string>;

class LineOperationTest : public LineEditTest {
protected:
    void SetUp() override
    {
        LineEditTest::SetUp();
        MessageBoxLog::Clear();
    }
    void fresh()
    {
        acDocManager->closeAllDocuments();
        ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
        db = acdbHostApplicationServices()->workingDatabase();
    }
    // Adds with the number typed (or Enter for the default).
    AcDbObjectIdArray add(AcDbObjectId reference, double offset, const CString& typed = CString())
    {
        InputQueue::QueueText(typed);
        AcDbObjectIdArray added;
        logic.AddAxisLine(reference, offset, added);
        return added;
    }
    // The signed offset of each line of the family along the map's walk.
    std::vector<std::string> order(const CString& grid, int listFlag)
    {
        CAxisMap_Line map;
        map.BuildByName(grid);
        std::vector<std::string> out;
        for (int i = 0; i < map.GetNumbers(listFlag).GetSize(); ++i)
            out.push_back(utf8(map.GetNumbers(listFlag)[i]));
        return out;
    }
};

} // namespace

TEST_F(LineOperationTest, AddingWalksTheOffsetFromTheReferenceAndSplitsTheBayItFallsIn)
{
    struct Case {
        double offset;
        const wchar_t* from;
        Chain upper;
        double x;
    };
    const Case cases[] = {
        {500, L"1", {"1>1/1:500", "1/1>2:2500", "2>3:3000"}, 500},
        {0, L"1", {"1>n:0", "2>3:3000", "n>2:3000"}, 0}, // a number on an existing position
        {4000, L"1", {"1>2:3000", "2>n:1000", "n>3:2000"}, 4000},
        {3000, L"1", {"1>n:3000", "2>3:3000", "n>2:0"}, 3000}, // the spacing is not passed
        {7000, L"1", {"1>2:3000", "2>3:3000", "3>n:1000"}, 7000},
        {-1000, L"2", {"1>n:2000", "2>3:3000", "n>2:1000"}, 2000},
        {-500, L"1", {"1>2:3000", "2>3:3000", "n>1:500"}, -500},
    };
    for (const Case& c : cases) {
        fresh();
        drawStraight();
        const CString typed = c.upper[0].find("1/1") != std::string::npos ? CString() : CString(L"n");
        const CString number = typed.IsEmpty() ? CString(L"1/1") : typed;
        const AcDbObjectIdArray added = add(line(0x601, CString(c.from)), c.offset, typed);
        ASSERT_EQ(1, added.length()) << c.offset;
        expectPoint(AcGePoint3d(c.x, -500, 0), startOf(added[0]));
        Chain upper = c.upper;
        std::sort(upper.begin(), upper.end());
        EXPECT_EQ(chain(0x408), upper) << c.offset;
        EXPECT_EQ(chain(0x208), upper) << c.offset;
        EXPECT_EQ(chain(0x420), Chain{"1>3:6000"}); // the overall dimension stays
        EXPECT_TRUE(endsOnLines(0x408));
        EXPECT_TRUE(endsOnLines(0x208));
        ASSERT_EQ(1, bubbles(0x400, number).length());
        expectPoint(AcGePoint3d(c.x, 9700, 0), circleCentre(bubbles(0x400, number)[0]), 1e-6);
        EXPECT_EQ(textOf(find(0x280, number)[0]), number);
    }
}

TEST_F(LineOperationTest, AddingOnRotatedAndSlantedGridsKeepsTheMapsMeasure)
{
    struct Case {
        float axisAngle, rotate;
    };
    for (const Case c : {Case{90, 180}, Case{90, 30}, Case{60, 0}, Case{60, 200}}) {
        fresh();
        drawStraight(c.axisAngle, c.rotate);
        const CString grid = tagOf(line(0x601, L"1")).app;
        ASSERT_EQ(1, add(line(0x601, L"2"), 1000, L"n").length());
        ASSERT_EQ(1, add(line(0x1801, L"B"), -1000, L"m").length());
        EXPECT_EQ(order(grid, 1), (std::vector<std::string>{"1", "2", "n", "3"})) << c.axisAngle << " " << c.rotate;
        EXPECT_EQ(order(grid, 0), (std::vector<std::string>{"A", "m", "B", "C"})) << c.axisAngle << " " << c.rotate;
        // A slanted grid lays its dimension rows off the lines; their lengths
        // still measure the spacing along the row, as the map does.
        for (int kind : {0x208, 0x408, 0x808, 0x1008}) {
            if (c.axisAngle == 90) {
                EXPECT_TRUE(endsOnLines(kind)) << kind << " " << c.rotate;
            }
        }
        EXPECT_EQ(chain(0x408), (Chain{"1>2:3000", "2>n:1000", "n>3:2000"})) << c.axisAngle << " " << c.rotate;
        EXPECT_EQ(chain(0x1008), (Chain{"A>m:2000", "B>C:3000", "m>B:1000"})) << c.axisAngle << " " << c.rotate;
        CAxisMap_Line map;
        map.BuildByName(grid);
        double left = 0;
        EXPECT_EQ(map.WalkByOffset(L"2", 1500, left), L"n");
        EXPECT_NEAR(left, 500, 1e-6);
    }
}

TEST_F(LineOperationTest, DeletingMergesTheChainsOnBothSidesAndErasesEverythingOfTheNumber)
{
    drawStraight();
    const int before = live().length();
    logic.DeleteAxisLine(line(0x601, L"2"));
    EXPECT_EQ(chain(0x408), Chain{"1>3:6000"});
    EXPECT_EQ(chain(0x208), Chain{"1>3:6000"});
    EXPECT_EQ(chain(0x420), Chain{"1>3:6000"});
    EXPECT_TRUE(tagged(live(), [](const Tag& t) { return t.number == L"2" || t.text == L"2"; }).isEmpty());
    // The line, its two bubbles (line, circle, text, tick) and four chain dimensions
    // go, two merged ones come.
    EXPECT_EQ(before - 1 - 8 - 4 + 2, live().length());

    logic.DeleteAxisLine(line(0x601, L"1"));
    EXPECT_TRUE(chain(0x408).empty()); // a side of two lines keeps no dimension of no length
    EXPECT_EQ(chain(0x420), Chain{});
    EXPECT_TRUE(find(0x420).isEmpty());
}

TEST_F(LineOperationTest, DeletingAnEndLineMovesTheOverallDimensionToItsNeighbour)
{
    drawStraight();
    logic.DeleteAxisLine(line(0x1801, L"C"));
    EXPECT_EQ(chain(0x808), Chain{"A>B:3000"});
    EXPECT_EQ(chain(0x820), Chain{"A>B:3000"});
    EXPECT_TRUE(endsOnLines(0x820));
}

TEST_F(LineOperationTest, DeletingARadialLineTurnsTheMergedAnglesAboutTheCentre)
{
    // Radial lines 1, 2 and 3 at 0, 90 and 180 degrees; the overall row lies
    // further out than the chain, so a merge must turn its end, not shift it.
    struct Case {
        const wchar_t* deleted;
        Chain angles;
    };
    const Case cases[] = {{L"1", {"2>3:90"}}, {L"3", {"1>2:90"}}, {L"2", {"1>3:180"}}};
    for (const Case& c : cases) {
        fresh();
        drawArc();
        AcGePoint3d a, b, centre;
        int angular = 0;
        ASSERT_TRUE(logic.GetDimensionPoints(find(0x2020)[0], a, b, centre, angular) && angular);
        const double overallRadius = a.distanceTo(centre);
        logic.DeleteAxisLine(line(0x4001, c.deleted));
        EXPECT_EQ(chain(0x2008), c.angles) << utf8(c.deleted);
        EXPECT_EQ(chain(0x2020), c.angles) << utf8(c.deleted);
        EXPECT_TRUE(endsOnLines(0x2008)) << utf8(c.deleted);
        EXPECT_TRUE(endsOnLines(0x2020)) << utf8(c.deleted);
        ASSERT_EQ(1, find(0x2020).length());
        logic.GetDimensionPoints(find(0x2020)[0], a, b, centre, angular);
        EXPECT_NEAR(a.distanceTo(centre), overallRadius, 1e-6) << utf8(c.deleted);
        EXPECT_NEAR(b.distanceTo(centre), overallRadius, 1e-6) << utf8(c.deleted);
    }
}

TEST_F(LineOperationTest, MovingShiftsTheFacingEndsAndIsRefusedPastANeighbour)
{
    drawStraight();
    logic.MoveAxisLine(line(0x601, L"2"), -3000); // onto line 1 is allowed
    EXPECT_EQ(chain(0x408), (Chain{"1>2:0", "2>3:6000"}));
    fresh();
    drawStraight();
    logic.MoveAxisLine(line(0x601, L"2"), -2000);
    EXPECT_EQ(chain(0x408), (Chain{"1>2:1000", "2>3:5000"}));
    EXPECT_TRUE(endsOnLines(0x408));
    EXPECT_TRUE(endsOnLines(0x208));
    expectPoint(AcGePoint3d(1000, 9700, 0), circleCentre(bubbles(0x400, L"2")[0]));
    expectPoint(AcGePoint3d(1000, -3700, 0), circleCentre(bubbles(0x200, L"2")[0]));
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());

    const AcDbObjectIdArray before = live();
    logic.MoveAxisLine(line(0x601, L"2"), 5001);
    ASSERT_EQ(1u, MessageBoxLog::Boxes().size());
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"移动范围超过两边轴线!不能移动");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 64u);
    EXPECT_EQ(chain(0x408), (Chain{"1>2:1000", "2>3:5000"}));

    logic.MoveAxisLine(line(0x601, L"3"), 2000); // the last line goes as far as it likes
    EXPECT_EQ(chain(0x408), (Chain{"1>2:1000", "2>3:7000"}));
    EXPECT_EQ(chain(0x420), Chain{"1>3:8000"});
    EXPECT_TRUE(endsOnLines(0x420));
    expectPoint(AcGePoint3d(8000, 9700, 0), circleCentre(bubbles(0x400, L"3")[0]));
}

TEST_F(LineOperationTest, TheArcGridAddsAndMovesArcsByRadiusAndRadialLinesByDegrees)
{
    drawArc();
    const CString grid = tagOf(line(0x2001, L"A")).app;
    ASSERT_EQ(1, add(line(0x4001, L"1"), 30, L"r").length());
    EXPECT_EQ(chain(0x2008), (Chain{"1>r:30", "2>3:90", "r>2:60"}));
    EXPECT_TRUE(endsOnLines(0x2008));
    ASSERT_EQ(1, add(line(0x2001, L"A"), 1000, L"a").length());
    EXPECT_EQ(chain(0x4008), (Chain{"A>a:1000", "a>B:2000"}));
    withEntity<AcDbArc>(line(0x2001, L"a"), [](const AcDbArc& arc) { EXPECT_NEAR(arc.radius(), 6000, 1e-6); });

    logic.MoveAxisLine(line(0x4001, L"r"), 61); // past line 2 at 90
    EXPECT_EQ(MessageBoxLog::Boxes().size(), 1u);
    logic.MoveAxisLine(line(0x4001, L"r"), 15);
    EXPECT_EQ(chain(0x2008), (Chain{"1>r:45", "2>3:90", "r>2:45"}));
    logic.MoveAxisLine(line(0x2001, L"a"), -500);
    EXPECT_EQ(chain(0x4008), (Chain{"A>a:500", "a>B:2500"}));
    EXPECT_TRUE(endsOnLines(0x2008));

    logic.DeleteAxisLine(line(0x4001, L"r"));
    EXPECT_EQ(chain(0x2008), (Chain{"1>2:90", "2>3:90"}));
    CAxisMap_Arc map;
    ASSERT_EQ(1, map.BuildByName(grid));
    EXPECT_EQ(map.HasNumber(L"r"), 0);
    EXPECT_EQ(map.HasNumber(L"a"), 1);
}

TEST_F(LineOperationTest, AnAddedOrMovedArcTakesItsBubbleAlongTheRadialDepthChain)
{
    // Arcs A and B at radii 5000 and 8000; their bubbles stand at (r, -3200)
    // below the chain that runs along +x.
    struct Case {
        const wchar_t* from;
        double offset;
        bool add;
        const wchar_t* number;
        double radius;
    };
    const Case cases[] = {
        {L"A", -1000, true, L"a", 4000},  // inside every arc
        {L"A", 1000, true, L"a", 6000},   // between A and B
        {L"B", 1000, true, L"a", 9000},   // outside
        {L"A", 4000, true, L"a", 9000},   // walked past B
        {L"B", 500, false, L"B", 8500},   // the outer arc moved out
        {L"A", -500, false, L"A", 4500},  // the inner arc moved in
        {L"B", -1000, false, L"B", 7000}, // moved towards A
    };
    for (const Case& c : cases) {
        fresh();
        drawArc();
        if (c.add)
            ASSERT_EQ(1, add(line(0x2001, c.from), c.offset, c.number).length()) << utf8(c.from) << c.offset;
        else
            logic.MoveAxisLine(line(0x2001, c.from), c.offset);
        const std::string label = utf8(c.from) + " " + std::to_string(c.offset);
        withEntity<AcDbArc>(line(0x2001, c.number),
                            [&](const AcDbArc& arc) { EXPECT_NEAR(arc.radius(), c.radius, 1e-6); });
        ASSERT_EQ(1, bubbles(0x4000, c.number).length()) << label;
        expectPoint(AcGePoint3d(c.radius, -3200, 0), circleCentre(bubbles(0x4000, c.number)[0]));
        ASSERT_EQ(1, find(0x4080, c.number).length()) << label;
        withEntity<AcDbText>(find(0x4080, c.number)[0], [&](const AcDbText& text) {
            EXPECT_EQ(CString(text.textStringConst()), c.number) << label;
            expectPoint(AcGePoint3d(c.radius, -3200, 0), text.position());
        });
        for (const AcDbObjectId& lead : find(0x4002, c.number))
            EXPECT_NEAR(startOf(lead).x, c.radius, 1e-6) << label;
    }

    // With its chain erased, the bubble goes across the arc at its start.
    fresh();
    drawArc();
    QvFun::ent::Erase(find(0x4008));
    ASSERT_EQ(1, add(line(0x2001, L"A"), 1000, L"a").length());
    expectPoint(AcGePoint3d(6000, -3200, 0), circleCentre(bubbles(0x4000, L"a")[0]));
}

TEST_F(LineOperationTest, AnArcEditGivingNoPositiveRadiusIsRefusedBeforeAnythingChanges)
{
    // Arcs A and B at radii 5000 and 8000. The radius the edit would give
    // decides, not the offset typed.
    struct Case {
        const wchar_t* from;
        double offset;
        bool add;
        bool refused;
    };
    const Case cases[] = {
        {L"A", -5000, true, true},  {L"A", -6000, true, true},   {L"B", -8000, true, true},
        {L"B", -7000, true, false}, {L"A", -4999, true, false},  {L"A", -5000, false, true},
        {L"A", -7500, false, true}, {L"A", -4999, false, false}, {L"B", -8000, false, true}, // B: the neighbour
    };
    for (const Case& c : cases) {
        fresh();
        drawArc();
        MessageBoxLog::Clear();
        CommandLine::Clear();
        const AcDbObjectIdArray before = live();
        const Chain depths = chain(0x4008);
        if (c.add)
            add(line(0x2001, c.from), c.offset, L"a");
        else
            logic.MoveAxisLine(line(0x2001, c.from), c.offset);
        const std::string label = utf8(c.from) + " " + std::to_string(c.offset) + (c.add ? " add" : " move");
        if (!c.refused) {
            EXPECT_TRUE(MessageBoxLog::Boxes().empty()) << label;
            EXPECT_NE(chain(0x4008), depths) << label;
            continue;
        }
        ASSERT_EQ(1u, MessageBoxLog::Boxes().size()) << label;
        const bool neighbour = !c.add && CString(c.from) == L"B";
        EXPECT_EQ(MessageBoxLog::Boxes()[0].text,
                  neighbour ? L"移动范围超过两边轴线!不能移动" : L"偏移后的弧形轴线半径必须大于0!")
            << label;
        EXPECT_EQ(MessageBoxLog::Boxes()[0].caption, L"");
        EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 64u);
        EXPECT_EQ(live(), before) << label;
        EXPECT_EQ(chain(0x4008), depths) << label;
        withEntity<AcDbArc>(line(0x2001, L"A"), [](const AcDbArc& arc) { EXPECT_NEAR(arc.radius(), 5000, 1e-9); });
        expectPoint(AcGePoint3d(5000, -3200, 0), circleCentre(bubbles(0x4000, L"A")[0]));
        EXPECT_EQ(CommandLine::Transcript().Find(L"请输入新轴号"), -1) << label; // refused before the prompt
    }
}

TEST_F(LineOperationTest, TheNewNumberPromptProposesAFreeSubAxisAndRefusesUsedOrUnreasonableNumbers)
{
    drawStraight();
    const CString grid = tagOf(line(0x601, L"1")).app;
    CAxisMap_Line map;
    map.BuildByName(grid);
    CString number = L"unchanged";
    for (const wchar_t* typed : {L"2", L"B", L""})
        InputQueue::QueueText(typed);
    EXPECT_EQ(1, logic.AskNewAxisNumber(&map, L"2", number));
    EXPECT_EQ(number, L"1/2"); // Enter took the default
    EXPECT_NE(CommandLine::Transcript().Find(L"\n请输入新轴号<1/2>:"), -1);
    EXPECT_NE(CommandLine::Transcript().Find(L"\n轴号已经存在！"), -1);

    InputQueue::QueueText(CString(L'x', 100));
    InputQueue::QueueText(CString(L'y', 99));
    EXPECT_EQ(1, logic.AskNewAxisNumber(&map, L"2", number));
    EXPECT_EQ(number, CString(L'y', 99));
    EXPECT_NE(CommandLine::Transcript().Find(L"\n输入的轴号不合理！"), -1);

    CommandLine::Clear();
    InputQueue::QueueText(L"A 1"); // the space ends the answer, the rest is the next one
    InputQueue::QueueCancel();
    number = L"unchanged";
    EXPECT_EQ(0, logic.AskNewAxisNumber(&map, L"2", number));
    EXPECT_EQ(number, L"unchanged");
    CString said = CommandLine::Transcript();
    EXPECT_EQ(said.Replace(L"\n轴号已经存在！", L""), 2); // "A", then "1"
    EXPECT_EQ(0, logic.AskNewAxisNumber(nullptr, L"2", number));
}

TEST_F(LineOperationTest, RenumberingAPickedBubbleOrDimensionRenamesItsNumberEverywhereInTheGrid)
{
    drawStraight();
    InputQueue::QueueText(L"2a");
    logic.RenumberAxisLine(bubbles(0x400, L"2")[0]);
    EXPECT_EQ(chain(0x408), (Chain{"1>2a:3000", "2a>3:3000"}));
    EXPECT_EQ(chain(0x208), (Chain{"1>2a:3000", "2a>3:3000"}));
    EXPECT_EQ(textOf(find(0x480, L"2a")[0]), L"2a");
    EXPECT_EQ(textOf(find(0x280, L"2a")[0]), L"2a");
    EXPECT_FALSE(line(0x601, L"2a").isNull());

    InputQueue::QueueText(L"Q");
    logic.RenumberAxisLine(find(0x408, L"1")[0]); // the dimension's number field names line 1
    EXPECT_FALSE(line(0x601, L"Q").isNull());
    EXPECT_TRUE(line(0x601, L"1").isNull());
}

TEST_F(LineOperationTest, TheAddCommandGivesSymbolsOnlyToTheNewLinesOfTheEditedGrid)
{
    drawStraight();
    const CString gridA = tagOf(line(0x601, L"1")).app;
    CAxisXML_Line other = straightGrid();
    CQVAxis drawer(&other);
    drawer.SetInsertPoint(AcGePoint3d(20000, 0, 0));
    AcDbObjectIdArray otherIds;
    drawer.DrawGrid(otherIds, 1);
    const AcDbObjectId otherLine3 = tagged(find(0x601, L"3"), [&](const Tag& t) { return t.app != gridA; })[0];
    InputQueue::QueueText(L"X");
    logic.RenumberAxisLine(otherLine3);
    ASSERT_EQ(tagOf(otherLine3).number, L"X");

    // X is used by the other grid only, so grid A takes it; the command gives
    // a symbol to grid A's new line alone.
    const AcDbObjectId line2 = line(0x601, L"2");
    InputQueue::QueuePick(line2, startOf(line2));
    InputQueue::QueueText(L"1000");
    InputQueue::QueueText(L"X");
    CCmdsAxisCommands::Instance()->AddAxisLine();
    CCmdsAxisCommands::Release();
    EXPECT_EQ(2, find(0x601, L"X").length());
    std::vector<CString> marks;
    withEntity<CQvDbAmManager>(CQVWatchWinMsg::Instance()->GetAmManagerId(), [&](const CQvDbAmManager& am) {
        for (int i = 0; i < am.MarkCount(); ++i)
            marks.push_back(am.MarkAt(i)->GetMarkText());
    });
    EXPECT_EQ(marks, std::vector<CString>{L"X"});
    CQVWatchWinMsg::DeleteInstance();

    // The operation itself answers every axis line with the new number.
    logic.LockAxisLayers(0);
    const AcDbObjectId otherLine1 = tagged(find(0x601, L"1"), [&](const Tag& t) { return t.app != gridA; })[0];
    InputQueue::QueueText(L"V");
    logic.RenumberAxisLine(otherLine1);
    AcDbObjectIdArray added;
    InputQueue::QueueText(L"V");
    logic.AddAxisLine(line2, 500, added);
    EXPECT_EQ(2, added.length());
}

TEST_F(LineOperationTest, AnArcLineTheMapDoesNotHoldIsNeitherMovedNorCopied)
{
    drawArc();
    // A copy of arc A on another layer, numbered Z: the map reads only the axis layer.
    AcDbObjectId stray;
    ASSERT_EQ(RTNORM, logic.CloneAxisEntity(line(0x2001, L"A"), stray));
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, stray, AcDb::kForWrite));
    entity->setLayer(L"0");
    entity->close();
    AcDbObjectIdArray strays;
    strays.append(stray);
    logic.RenumberEntities(strays, L"A", L"Z");
    const int count = live().length();
    logic.MoveAxisLine(stray, 100);
    ASSERT_EQ(1u, MessageBoxLog::Boxes().size());
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"移动范围超过两边轴线!不能移动");
    AcDbObjectIdArray added;
    InputQueue::QueueText(L"W");
    logic.AddAxisLine(stray, 100, added);
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(count, live().length());
}

TEST_F(LineOperationTest, AnAddedArcWhoseReferenceCannotBeOpenedSplitsTheChainOnly)
{
    drawArc();
    const AcDbObjectId arcA = line(0x2001, L"A");
    AcDbObjectIdArray ids;
    logic.CollectGridEntities(tagOf(arcA).app, ids);
    // A plain line tagged as arc A comes first: the reference does not open as an arc.
    auto* impostor = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId impostorId;
    ASSERT_EQ(1, CGUtilDb::append(db, impostor, impostorId));
    impostor->close();
    CQVEntBase tagger;
    tagger.SetXDataInfo(tagOf(arcA).app, L"QV_轴网", L"x");
    tagger.SetAxisInfo(0x2001, L"A", CString());
    ASSERT_EQ(1, tagger.WriteXData(impostorId));
    ASSERT_EQ(1, tagger.WriteAxisNum(impostorId));
    ids.insertAt(0, impostorId);
    EXPECT_EQ(0, logic.RelayAfterAdd(ids, 0x2000, L"A", 1000, AcGeVector3d(0, 0, 0), L"a", 1));
    EXPECT_EQ(chain(0x4008), (Chain{"A>a:1000", "a>B:2000"}));
    EXPECT_TRUE(find(0x2001, L"a").isEmpty());
    EXPECT_EQ(0, logic.RelayAfterAdd(ids, 0x600, L"A", 1000, AcGeVector3d(1, 0, 0), L"a", 1));
}

TEST_F(LineOperationTest, StretchingMovesTheEndNearerTheBaseOfEachLineAndLeavesArcsAlone)
{
    drawArc();
    const AcDbObjectId radial1 = line(0x4001, L"1");
    const AcDbObjectId radial3 = line(0x4001, L"3");
    const AcDbObjectId arcA = line(0x2001, L"A");
    const AcGePoint3d start3 = startOf(radial3), end3 = endOf(radial3);
    AcDbObjectIdArray lines;
    lines.append(radial1);
    lines.append(arcA);
    lines.append(radial3);
    // Base near the inner ends (radius 5000): each line's inner end goes to the foot of the target.
    logic.StretchAxisLine(lines, AcGePoint3d(5000, 0, 0), AcGePoint3d(1000, 2000, 0));
    const AcGePoint3d moved1 =
        startOf(radial1).distanceTo(AcGePoint3d(1000, 0, 0)) < 1e-6 ? startOf(radial1) : endOf(radial1);
    expectPoint(AcGePoint3d(1000, 0, 0), moved1);
    withEntity<AcDbArc>(arcA, [](const AcDbArc& arc) { EXPECT_NEAR(arc.radius(), 5000, 1e-6); });
    const bool startNearer = start3.distanceTo(AcGePoint3d(5000, 0, 0)) < end3.distanceTo(AcGePoint3d(5000, 0, 0));
    expectPoint(AcGePoint3d(1000, 0, 0), startNearer ? startOf(radial3) : endOf(radial3));

    AcDbObject* held = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, radial1, AcDb::kForRead));
    logic.StretchAxisLine(lines, AcGePoint3d(1000, 0, 0), AcGePoint3d(-3000, 0, 0));
    held->close();
    expectPoint(AcGePoint3d(1000, 0, 0), startNearer ? startOf(radial3) : endOf(radial3)); // stopped at the first
}

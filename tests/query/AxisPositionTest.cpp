// Positions of components: the grid walk over a cached map and the
// nearest-line placement, on the same lines.

#include "PositionTestFixture.h"

#include "arxbase/QvFunCad.h"
#include "base/ErrLog.h"
#include "kernel/GjOp.h"
#include "kernel/RegisterForCmd.h"
#include "wqui/WQ_UIFunction.h"

#include "arx/db/AcDbPolyline.h"

#include <stdexcept>

using namespace positiontest;

namespace {

struct Row {
    const char* name;
    std::function<AcDbObjectId(class GridPositionTest&)> make;
    const wchar_t* walk;
    CAxisPosition::PosInfo walkInfo;
    const wchar_t* nearest;
};

class GridPositionTest : public PositionTest {
protected:
    static std::vector<Row> rows()
    {
        return {
            {"area in the cell",
             [](GridPositionTest& t) { return t.area(1000, 1000, 5000, 4000); },
             L"(1~2,A~B)",
             {0, 1, 0, 1},
             L"(1~2,A~B)"},
            {"area west of 1",
             [](GridPositionTest& t) { return t.area(-3000, 1000, -1000, 4000); },
             L"(1外,A~B)",
             {-1, 0, 0, 1},
             L"(1外~1,A~B)"},
            {"area east of 2",
             [](GridPositionTest& t) { return t.area(7000, 1000, 9000, 4000); },
             L"(2外,A~B)",
             {1, 999999, 0, 1},
             L"(2~2外,A~B)"},
            {"area north of B",
             [](GridPositionTest& t) { return t.area(1000, 6000, 5000, 8000); },
             L"(1~2,B外)",
             {0, 1, 1, 999999},
             L"(1~2,B~B外)"},
            {"area over line 2",
             [](GridPositionTest& t) { return t.area(5000, 1000, 7000, 4000); },
             L"(1~2外,A~B)",
             {0, 999999, 0, 1},
             L"(1~2外,A~B)"},
            {"point on line 1",
             [](GridPositionTest& t) { return t.area(-200, 1000, 200, 1400, 250); },
             L"(1,A~B)",
             {0, 0, 0, 1},
             L"(1,A~B)"},
            {"point in the cell",
             [](GridPositionTest& t) { return t.area(2000, 2000, 2400, 2400, 503); },
             L"(1~2,A~B)",
             {0, 1, 0, 1},
             L"(1~2,A~B)"},
            {"line lying on B",
             [](GridPositionTest& t) { return t.lineComponent(1000, 5000, 5000, 5000); },
             L"(1~2,B)",
             {0, 1, 1, 1},
             L"(1~2,B)"},
            {"line lying on 2",
             [](GridPositionTest& t) { return t.lineComponent(6000, 1000, 6000, 4000, 613); },
             L"(2,A~B)",
             {1, 1, 0, 1},
             L"(2,A~B)"},
            {"line across 2",
             [](GridPositionTest& t) { return t.lineComponent(5000, 2000, 7000, 2000, 150); },
             L"(1~2外,A~B)",
             {0, 999999, 0, 1},
             L"(1~2外,A~B)"},
        };
    }

    void check(bool mapped)
    {
        layLongGrid();
        if (!mapped)
            spoilGrid();
        std::vector<std::pair<const Row*, AcDbObjectId>> made;
        const std::vector<Row> table = rows();
        for (const Row& row : table)
            made.emplace_back(&row, row.make(*this));
        Position& p = rebuilt();
        for (const auto& [row, id] : made) {
            SCOPED_TRACE(row->name);
            CAxisPosition::PosInfo info{5, 5, 5, 5};
            CAxisPosition::PosStringInfo strings;
            EXPECT_EQ(CString(mapped ? row->walk : row->nearest), p.GetGJAxisPos(id, info, strings));
            if (mapped)
                expectInfo(info, row->walkInfo.nMin1, row->walkInfo.nMax1, row->walkInfo.nMin2, row->walkInfo.nMax2);
            else
                expectInfo(info, -1, -1, -1, -1);
        }
    }
};

TEST_F(GridPositionTest, ThroughTheGridWalk) { check(true); }

TEST_F(GridPositionTest, ThroughTheNearestLines) { check(false); }

TEST_F(GridPositionTest, SingleAndListFormsDifferOutsideTheGrid)
{
    layLongGrid();
    const AcDbObjectId east = area(7000, 1000, 9000, 4000);
    const AcDbObjectId cell = area(1000, 1000, 5000, 4000);
    const AcDbObjectId stray = area(1000, 1000, 5000, 4000);
    WQPubFun::SetComIdOfObj(stray, 999); // a component, but no operation's outline...
    Position& p = rebuilt();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(2外,A~B)"), p.GetGJAxisPos(east, info));
    AcDbObjectIdArray one;
    one.append(east);
    EXPECT_EQ(CString(L"(2~2外,A~B)"), p.GetGJAxisPos(one, info));
    expectInfo(info, 1, 999999, 0, 1);

    AcDbObjectIdArray both;
    both.append(AcDbObjectId());
    both.append(cell);
    both.append(east);
    CAxisPosition::PosStringInfo strings;
    EXPECT_EQ(CString(L"(1~2外,A~B)"), p.GetGJAxisPos(both, info, strings));
    expectInfo(info, 0, 999999, 0, 1);
    EXPECT_EQ(CString(L"2外"), strings.strMax1);

    AcDbObjectIdArray none;
    none.append(AcDbObjectId());
    info = {3, 3, 3, 3};
    EXPECT_EQ(CString(), p.GetGJAxisPos(none, info));
    expectInfo(info, -1, -1, -1, -1);
    EXPECT_EQ(CString(), p.GetGJAxisPos(AcDbObjectIdArray(), info));
}

// Parts of a component outside every grid: one far from every line has no
// text in either direction, one east of the grid's reach none in the second.
TEST_F(GridPositionTest, APartWithoutATextInADirectionTakesNoPartInIt)
{
    layLongGrid();
    const AcDbObjectId cell = area(1000, 1000, 5000, 4000);
    const AcDbObjectId nowhere = area(100000, 100000, 101000, 101000);
    const AcDbObjectId east = area(100000, 1000, 101000, 4000);
    Position& p = rebuilt();
    CAxisPosition::PosInfo info;
    ASSERT_EQ(CString(L"(,)"), p.GetGJAxisPos(nowhere, info));
    ASSERT_EQ(CString(L"(2~2外,)"), p.GetGJAxisPos(east, info));
    const struct {
        std::vector<AcDbObjectId> ids;
        const wchar_t* text;
        CAxisPosition::PosInfo info;
    } cases[] = {
        {{cell, nowhere}, L"(1~2,A~B)", {0, 1, 0, 1}},
        {{nowhere, cell}, L"(1~2,A~B)", {0, 1, 0, 1}},
        {{nowhere}, L"", {-1, -1, -1, -1}},
        {{east}, L"", {-1, -1, -1, -1}},                    // no part left in the second direction
        {{east, cell, nowhere}, L"(2,A~B)", {-1, 1, 0, 1}}, // its nearest-line indices stay -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : c.ids)
            ids.append(id);
        info = {3, 3, 3, 3};
        EXPECT_EQ(CString(c.text), p.GetGJAxisPos(ids, info));
        expectInfo(info, c.info.nMin1, c.info.nMax1, c.info.nMin2, c.info.nMax2);
    }
}

TEST_F(GridPositionTest, StaticFormUsesTheSingleInstance)
{
    layLongGrid();
    const AcDbObjectId cell = area(1000, 1000, 5000, 4000);
    CAxisPosition::RegenDbAxis(db);
    EXPECT_EQ(CString(L"(1~2,A~B)"), CAxisPosition::GetGJAxisPos(cell));
    CAxisPosition::Release();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(,)"), CAxisPosition::Instance()->GetGJAxisPos(cell, info)); // a fresh, empty cache
    CAxisPosition::Release();
}

// The walk is oriented by the map's order: a grid drawn mirrored, or with
// lines drawn the other way, gives the same cells.
TEST_F(GridPositionTest, MirroredGridsAndReversedLinesGiveTheSameCells)
{
    // Bays numbered from east to west, bay 2 drawn downward and depth B
    // westward. The map lists the bays west to east, 2 before 1.
    line(6000, -5000, 6000, 15000, 0x601, L"1", L"G");
    line(0, 15000, 0, -5000, 0x601, L"2", L"G");
    line(-5000, 0, 15000, 0, 0x1801, L"A", L"G");
    line(15000, 5000, -5000, 5000, 0x1801, L"B", L"G");
    const AcDbObjectId west = area(-3000, 1000, -1000, 4000);
    const AcDbObjectId cell = area(1000, 1000, 5000, 4000);
    const AcDbObjectId north = area(1000, 6000, 5000, 8000);
    Position& p = rebuilt();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(2~1,A~B)"), p.GetGJAxisPos(cell, info));
    expectInfo(info, 0, 1, 0, 1);
    EXPECT_EQ(CString(L"(2外,A~B)"), p.GetGJAxisPos(west, info));
    expectInfo(info, -1, 0, 0, 1);
    EXPECT_EQ(CString(L"(2~1,B外)"), p.GetGJAxisPos(north, info));
    expectInfo(info, 0, 1, 1, 999999);
}

// A grid of lines drawn one way (its lists searched by halves) and the same
// grid with a line of each list drawn backward (walked line by line) place
// components on, within 1.0 of, just beyond 1.0 from and between their
// lines, and outside them, alike.
TEST_F(GridPositionTest, GridsSearchedByHalvesPlaceAsTheLinearWalk)
{
    // Far enough apart that neither grid's lines reach the other's searches.
    const double shift = 500000.0;
    const int bays = 7;
    for (int g = 0; g < 2; ++g) {
        const double o = g * shift;
        const CString grid = g == 0 ? L"Halves" : L"Linear";
        for (int i = 0; i < bays; ++i) {
            const bool backward = g == 1 && i == 1; // not the map's reference line
            const double x = o + i * 3000.0;
            const double y = o + i * 2500.0;
            const double from = o - 5000;
            const double to = o + 25000;
            line(x, backward ? to : from, x, backward ? from : to, 0x601, CString(std::to_wstring(i + 1).c_str()),
                 grid);
            line(backward ? to : from, y, backward ? from : to, y, 0x1801, CString(wchar_t(L'A' + i)), grid);
        }
    }
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairs;
    const double nudges[] = {0.0, 0.5, -0.5, 1.0, -1.0, 1.5, -1.5, 700.0};
    for (int i = -1; i <= bays; ++i) {
        for (double nudge : nudges) {
            for (int g = 0; g < 2; ++g) {
                const double x = g * shift + i * 3000.0 + nudge;
                const double y = g * shift + i * 2500.0 + nudge;
                const double c = g * shift + 1000;
                const AcDbObjectId made[] = {area(x, c, x + 400, c + 400),
                                             area(c, y, c + 400, y + 400, 250),
                                             area(x - 200, y - 200, x + 200, y + 200, 250),
                                             lineComponent(x, c, x, c + 1000, 613),
                                             lineComponent(c, y, c + 1000, y),
                                             area(x - 3100, y - 2600, x + 100, y + 100)};
                for (std::size_t k = 0; k < std::size(made); ++k) {
                    if (g == 0)
                        pairs.emplace_back(made[k], AcDbObjectId());
                    else
                        pairs[pairs.size() - std::size(made) + k].second = made[k];
                }
            }
        }
    }
    Position& p = rebuilt();
    for (const auto& [halves, linear] : pairs) {
        CAxisPosition::PosInfo a;
        CAxisPosition::PosInfo b;
        const CString text = p.GetGJAxisPos(halves, a);
        EXPECT_EQ(p.GetGJAxisPos(linear, b), text);
        EXPECT_FALSE(text.IsEmpty());
        EXPECT_EQ(std::tie(a.nMin1, a.nMax1, a.nMin2, a.nMax2), std::tie(b.nMin1, b.nMax1, b.nMin2, b.nMax2))
            << text.ToUtf8();
    }
}

// One axis line drawn as two collinear pieces of its number (a line broken
// at a column): its pieces share an offset and bound the cells beside them
// as the whole line does, whichever way each piece is drawn and in which
// order the pieces are cached.
TEST_F(GridPositionTest, ALineBrokenInTwoPiecesBoundsTheCellsOnBothSides)
{
    struct Cell {
        double x, y;
        const wchar_t* text;
        CAxisPosition::PosInfo info;
    };
    struct Split {
        const char* name;
        int kind; // 0x601 a bay, 0x1801 a depth
        double at;
        const wchar_t* number;
        std::vector<Cell> cells;
    };
    const Split splits[] = {
        {"depth B",
         0x1801,
         5000,
         L"B",
         {{3000, 2500, L"(1~2,A~B)", {0, 1, 0, 1}}, {3000, 7500, L"(1~2,B~C)", {0, 1, 2, 3}}}},
        {"last depth C",
         0x1801,
         10000,
         L"C",
         {{3000, 7500, L"(1~2,B~C)", {0, 1, 1, 2}}, {3000, 12500, L"(1~2,C外)", {0, 1, 3, 999999}}}},
        {"bay 2",
         0x601,
         6000,
         L"2",
         {{3000, 2500, L"(1~2,A~B)", {0, 1, 0, 1}}, {9000, 2500, L"(2~3,A~B)", {2, 3, 0, 1}}}},
    };
    // Each piece drawn forward (along the map: bays north, depths east) or back.
    const bool ways[][2] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const Split& split : splits) {
        for (const auto& way : ways) {
            for (const bool farFirst : {false, true}) {
                SCOPED_TRACE(std::string(split.name) + (way[0] ? " fwd" : " back") + (way[1] ? " fwd" : " back") +
                             (farFirst ? " far piece cached first" : " near piece cached first"));
                acDocManager->appContextNewDocument(nullptr);
                db = acdbHostApplicationServices()->workingDatabase();
                const bool bay = split.kind == 0x601;
                // A piece from a to b along its line.
                auto piece = [&](double a, double b, bool forward) {
                    const double from = forward ? a : b;
                    const double to = forward ? b : a;
                    if (bay)
                        line(split.at, from, split.at, to, split.kind, split.number, L"G");
                    else
                        line(from, split.at, to, split.at, split.kind, split.number, L"G");
                };
                // The whole lines first: the map takes its directions from them.
                const wchar_t* bays[] = {L"1", L"2", L"3"};
                const wchar_t* depths[] = {L"A", L"B", L"C"};
                for (int i = 0; i < 3; ++i) {
                    if (!(bay && CString(bays[i]) == split.number))
                        line(i * 6000.0, -5000, i * 6000.0, 20000, 0x601, bays[i], L"G");
                    if (!(!bay && CString(depths[i]) == split.number))
                        line(-5000, i * 5000.0, 20000, i * 5000.0, 0x1801, depths[i], L"G");
                }
                if (farFirst)
                    piece(3000, 20000, way[1]);
                piece(-5000, 3000, way[0]);
                if (!farFirst)
                    piece(3000, 20000, way[1]);
                std::vector<AcDbObjectId> ids;
                for (const Cell& cell : split.cells)
                    ids.push_back(area(cell.x - 100, cell.y - 100, cell.x + 100, cell.y + 100));
                Position& p = rebuilt();
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    const Cell& cell = split.cells[i];
                    CAxisPosition::PosInfo info;
                    EXPECT_EQ(CString(cell.text), p.GetGJAxisPos(ids[i], info)) << cell.x << "," << cell.y;
                    expectInfo(info, cell.info.nMin1, cell.info.nMax1, cell.info.nMin2, cell.info.nMax2);
                }
            }
        }
    }
}

TEST_F(GridPositionTest, DrawnGridsTurnedAndMoved)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetRotateAngle(30.0f);
    const AcDbObjectIdArray drawn = draw(grid);
    ASSERT_EQ(1, QvFun::ent::Move(drawn, AcGeVector3d(10000, 20000, 0)));
    // A small square in cell (2~3, B~C): at grid coordinates (4500, 4500).
    const double a = radians(30);
    const double gx = 4500;
    const double gy = 4500;
    const double x = 10000 + gx * std::cos(a) - gy * std::sin(a);
    const double y = 20000 + gx * std::sin(a) + gy * std::cos(a);
    const AcDbObjectId inside = area(x - 100, y - 100, x + 100, y + 100);
    Position& p = rebuilt();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(2~3,B~C)"), p.GetGJAxisPos(inside, info));
    expectInfo(info, 1, 2, 1, 2);
}

TEST_F(GridPositionTest, FailuresGiveNoText)
{
    layLongGrid();
    const AcDbObjectId plain = plainLine(0, 0, 1, 1);
    const AcDbObjectId dot = component(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0)), 250);
    Position& p = rebuilt();
    WQ_UIFunction::ClearSentErrors();
    QvCls::oth::CErrLog::Instance()->Clear();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(), p.GetGJAxisPos(plain, info)); // no operation owns it
    EXPECT_TRUE(WQ_UIFunction::SentErrors().empty());
    EXPECT_EQ(CString(), p.GetGJAxisPos(AcDbObjectId(), info));

    EXPECT_EQ(CString(), p.GetGJAxisPos(dot, info)); // a zero-length line has no outline
    ASSERT_EQ(1u, WQ_UIFunction::SentErrors().size());
    AcDbHandle handle;
    QvFun::cad::Id2Handle(dot, handle);
    EXPECT_EQ(L"boundary信息出错,ID=" + QvFun::cad::Handle2Str(handle), WQ_UIFunction::SentErrors()[0].text);
    EXPECT_EQ(1000, WQ_UIFunction::SentErrors()[0].code);

    struct Throwing : CGjOp {
        using CGjOp::GetBoundary;
        int IsOwnerOf(AcDbObjectId) const override { return 1; }
        int GetBoundary(AcDbObjectId, AcDbPolyline&) const override { throw std::runtime_error("broken"); }
    } throwing;
    struct OneVertex : CGjOp {
        using CGjOp::GetBoundary;
        int IsOwnerOf(AcDbObjectId) const override { return 1; }
        int GetBoundary(AcDbObjectId, AcDbPolyline& outline) const override
        {
            outline.addVertexAt(0, AcGePoint2d(1, 1));
            return 1;
        }
    } oneVertex;
    CRegisterForCmd::Register(&oneVertex);
    EXPECT_EQ(CString(), p.GetGJAxisPos(plain, info));
    EXPECT_EQ(2u, WQ_UIFunction::SentErrors().size());
    CRegisterForCmd::Unregister(&oneVertex);
    CRegisterForCmd::Register(&throwing);
    CommandLine::Clear();
    info = {3, 3, 3, 3};
    EXPECT_EQ(CString(), p.GetGJAxisPos(plain, info));
    CRegisterForCmd::Unregister(&throwing);
    expectInfo(info, -1, -1, -1, -1);
    QvFun::cad::Id2Handle(plain, handle);
    const CString message = L"构件(handle:" + QvFun::cad::Handle2Str(handle) + L")获取轴网定位消息出错!";
    EXPECT_EQ(L"\n" + message, CommandLine::Transcript());
    ASSERT_EQ(1u, QvCls::oth::CErrLog::Instance()->Messages().size());
    EXPECT_EQ(message, QvCls::oth::CErrLog::Instance()->Messages()[0]);
}

TEST_F(PositionTest, KindsByTypeCode)
{
    // A square across line 1, starting on its left edge: a point is placed
    // on the line, a line component too (its vertex pairs lie on either
    // side), an area is bounded by the lines beside it.
    layLongGrid();
    struct Case {
        int type;
        const wchar_t* text;
    } cases[] = {{250, L"(1,A~B)"}, {513, L"(1,A~B)"},     {502, L"(1,A~B)"},     {613, L"(1,A~B)"},  {105, L"(1,A~B)"},
                 {704, L"(1,A~B)"}, {507, L"(1外~2,A~B)"}, {999, L"(1外~2,A~B)"}, {0, L"(1外~2,A~B)"}};
    std::vector<AcDbObjectId> ids;
    for (const Case& c : cases)
        ids.push_back(area(-200, 1000, 200, 1400, c.type));
    Position& p = rebuilt();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].type);
        CAxisPosition::PosInfo info;
        EXPECT_EQ(CString(cases[i].text), p.GetGJAxisPos(ids[i], info));
    }
}

} // namespace

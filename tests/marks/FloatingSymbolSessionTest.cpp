// A session with the floating symbols: two grids drawn and given symbols,
// then zoomed and panned as the host sends its messages; the symbols keep
// to the border of each view, the filter stays installed once, no lock is
// left, and a picture of the view is rendered with its symbols.

#include "MarksFixture.h"

#include "shell/CompLogicAxis.h"

#include "arxbase/QvFunEnt.h"

#include "hooks/EditorEvents.h"
#include "hooks/WinMessages.h"
#include "hooks/WorldDrawRecorder.h"
#include "support/ScratchDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

using namespace markstest;

namespace {

class FloatingSymbolSession : public MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        ViewState::SetScreenSize(1000.0, 500.0);
        CAxisXML_Line first = qvaxistest::straightGrid();
        CAxisXML_Line second = qvaxistest::straightGrid();
        const AcDbObjectIdArray near = draw(first);
        const AcDbObjectIdArray far = draw(second);
        ASSERT_EQ(1, QvFun::ent::Move(far, AcGeVector3d(20000, 0, 0)));
        for (const AcDbObjectIdArray* grid : {&near, &far}) {
            for (const AcDbObjectId& id : *grid) {
                CQVEntBase tag;
                if (tag.ReadAll(id) != 0 && (tag.kindFlags & 1) != 0) {
                    m_lines.append(id);
                    m_near[id] = grid == &near;
                }
            }
        }
        ASSERT_EQ(12, m_lines.length());
        CCompLogicAxis::Instance()->RebuildActivityMarks(m_lines);
    }

    // A view change as the host makes it: the view, then its messages.
    static void zoom(const AcGePoint3d& center, double height)
    {
        ViewState::Set(center, height);
        WinMessages::Send(WM_MOUSEWHEEL);
        WinMessages::Send(WM_MOUSEWHEEL);
    }
    static void pan(const AcGePoint3d& center)
    {
        ViewState::Set(center, ViewState::Height());
        WinMessages::Send(WM_MOUSEMOVE);
    }

    struct Line {
        AcGePoint3d start, end;
    };
    static Line lineOf(AcDbObjectId id)
    {
        Line line;
        qvaxistest::withEntity<AcDbLine>(id, [&](const AcDbLine& l) {
            line.start = l.startPoint();
            line.end = l.endPoint();
        });
        return line;
    }

    // Every symbol of the near grid's lines that cross the view and reach out
    // of it is shown on the line, inside the view and near its border; lines
    // well inside show none, and the others none inside the view. Answers how
    // many are shown.
    int expectSymbolsOnTheBorder()
    {
        const double w = ViewState::Width(), h = ViewState::Height();
        const AcGePoint3d c = ViewState::Center();
        const double x0 = c.x - w / 2, x1 = c.x + w / 2, y0 = c.y - h / 2, y1 = c.y + h / 2, r = h / 50;
        int shown = 0;
        withManager([&](CQvDbAmManager& manager) {
            ASSERT_EQ(12, manager.MarkCount());
            for (int i = 0; i < manager.MarkCount(); ++i) {
                const CQvDbActivityMark* mark = manager.MarkAt(i);
                AcDbObjectId owner;
                const_cast<CQvDbActivityMark*>(mark)->GetOwnerId(owner);
                const Line line = lineOf(owner);
                const bool upright = std::abs(line.end.x - line.start.x) < std::abs(line.end.y - line.start.y);
                const double across = upright ? line.start.x : line.start.y;
                const bool crosses = upright ? x0 < across && across < x1 : y0 < across && across < y1;
                EXPECT_EQ(r, mark->GetRadius());
                const AcGePoint3d at = mark->GetPosition();
                const bool inView = x0 <= at.x && at.x <= x1 && y0 <= at.y && at.y <= y1;
                const AcGeVector3d along = (line.end - line.start).normal();
                const AcGePoint3d ends[] = {line.start - 800.0 * along, line.end + 800.0 * along};
                const bool reachesOut = std::any_of(std::begin(ends), std::end(ends), [&](const AcGePoint3d& p) {
                    return p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1;
                });
                if (!reachesOut) {
                    EXPECT_EQ(0, mark->IsVisible()) << "a line well inside the view needs no symbol";
                    continue;
                }
                if (!m_near.at(owner) || !crosses) {
                    EXPECT_FALSE(mark->IsVisible() && inView) << "a line off the view shows no symbol in it";
                    continue;
                }
                ASSERT_EQ(1, mark->IsVisible()) << mark->GetMarkText().GetString();
                ++shown;
                EXPECT_TRUE(inView);
                EXPECT_NEAR(across, upright ? at.x : at.y, 1e-6) << "on its line";
                const double border = std::min({at.x - x0, x1 - at.x, at.y - y0, y1 - at.y});
                EXPECT_LE(border, 800.0 + r) << "at the border";
            }
        });
        return shown;
    }

    AcDbObjectIdArray m_lines;
    std::map<AcDbObjectId, bool> m_near;
};

TEST_F(FloatingSymbolSession, SymbolsFollowEachZoomAndPan)
{
    zoom(AcGePoint3d(3000, 3000, 0), 4000.0);
    EXPECT_EQ(4, expectSymbolsOnTheBorder()) << "three upright lines and the middle level one";
    zoom(AcGePoint3d(3000, 3000, 0), 9000.0);
    EXPECT_EQ(0, expectSymbolsOnTheBorder()) << "the whole grid in view";
    DisplayRecord::Clear();
    pan(AcGePoint3d(-1000, 2000, 0));
    EXPECT_GT(DisplayRecord::UpdateCount(), 0);
    EXPECT_GT(expectSymbolsOnTheBorder(), 0);
    DisplayRecord::Clear();
    pan(AcGePoint3d(-999.5, 2000, 0));
    EXPECT_EQ(0, DisplayRecord::UpdateCount()) << "half a unit is no view change";
    EXPECT_EQ(1, EditorEvents::WinMsgFilterCount());
    EXPECT_EQ(0, acDocManager->curDocument()->lockCount());
}

TEST_F(FloatingSymbolSession, APictureOfTheViewShowsItsSymbols)
{
    zoom(AcGePoint3d(3000, 3000, 0), 4000.0);
    ScratchDir dir;
    const CString drawing = dir.file(L"session.dxf");
    const CString overlay = dir.file(L"session.marks");
    ASSERT_EQ(Acad::eOk, db->dxfOut(drawing.GetString()));
    WorldDrawRecorder drawn;
    withManager([&](CQvDbAmManager& manager) { manager.worldDraw(&drawn); });
    ASSERT_FALSE(drawn.circles().empty());
    ASSERT_TRUE(drawn.writeTo(overlay));
    const double w = ViewState::Width(), h = ViewState::Height();
    CString command;
    command.Format(
        L"/usr/bin/python3 '%ls/scripts/render_png.py' --overlay '%ls' --window %f %f %f %f '%ls' > /dev/null",
        CString::FromUtf8(QV_SOURCE_DIR).GetString(), overlay.GetString(), 3000 - w / 2, 3000 - h / 2, 3000 + w / 2,
        3000 + h / 2, drawing.GetString());
    ASSERT_EQ(0, std::system(command.ToUtf8().c_str()));
    const std::filesystem::path picture = dir.file(L"session.png").ToUtf8();
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

} // namespace

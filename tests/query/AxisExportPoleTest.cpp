// The pole services handed to the suite's kernel and the rotation of a grid.

#include "AxisExportTestFixture.h"

#include "kernel/SubPole.h"

#include "hooks/CommandLine.h"
#include "mfc/Exception.h"

#include <functional>
#include <stdexcept>

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"

using namespace axisexporttest;

namespace {

class PoleTest : public AxisExportTest {
protected:
    void TearDown() override
    {
        CAxisExport::UnRegister();
        AxisExportTest::TearDown();
    }
    AcDbObjectId lineOn(const CString& layer, const AcGePoint3d& a, const AcGePoint3d& b)
    {
        return lineOnLayer(db, a, b, layer);
    }
};

TEST_F(PoleTest, RegisteredAtLoadAndWithdrawnAtUnload)
{
    ASSERT_EQ(1, CAxisExport::Register());
    ASSERT_NE(nullptr, SubCallBack::SubPole::GetZhouJdbz());
    ASSERT_NE(nullptr, SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strZhou));
    lineOn(L"QV_轴网", AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0));
    double angle = -1.0;
    EXPECT_EQ(1, SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strZhou)(AcGePoint3d(0, 5, 0), angle));
    EXPECT_NEAR(kPi / 2, angle, 1e-9);

    EXPECT_EQ(1, CAxisExport::UnRegister());
    EXPECT_EQ(nullptr, SubCallBack::SubPole::GetZhouJdbz());
    EXPECT_EQ(nullptr, SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strZhou));
}

TEST_F(PoleTest, ARegistryThatRaisesAnswersZeroWithTheMessage)
{
    const std::function<void()> raisers[] = {[] { throw new CUserException(); },
                                             [] { throw std::runtime_error("broken"); }, [] { throw 7; }};
    for (std::size_t i = 0; i < std::size(raisers); ++i) {
        SCOPED_TRACE(i);
        SubCallBack::SubPole::SetFaultHook(raisers[i]);
        CommandLine::Clear();
        EXPECT_EQ(0, CAxisExport::Register());
        EXPECT_EQ(CString(L"\n FILE:AxisExport 16/1/2008 9:19"), CommandLine::Transcript());
        CommandLine::Clear();
        EXPECT_EQ(0, CAxisExport::UnRegister());
        EXPECT_EQ(CString(L"\n FILE:AxisExport 16/1/2008 9:19"), CommandLine::Transcript());
    }
    SubCallBack::SubPole::SetFaultHook(nullptr);
    EXPECT_EQ(1, CAxisExport::Register());
}

TEST_F(PoleTest, DirectionAtAPointIsTheAngleFromXOfTheFirstLineThroughIt)
{
    const struct {
        AcGePoint3d from, to;
        double angle;
    } cases[] = {
        {AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0), 0.0},
        {AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0), kPi / 2},
        {AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, 0), kPi},
        {AcGePoint3d(0, 10, 0), AcGePoint3d(0, -10, 0), 3 * kPi / 2},
        {AcGePoint3d(-10, -10, 0), AcGePoint3d(10, 10, 0), kPi / 4},
        {AcGePoint3d(10, -10, 0), AcGePoint3d(-10, 10, 0), 3 * kPi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        acDocManager->appContextNewDocument(nullptr);
        db = acdbHostApplicationServices()->workingDatabase();
        lineOn(L"QV_轴网", c.from, c.to);
        double angle = -1.0;
        ASSERT_EQ(1, CAxisExport::AxisDjbz(AcGePoint3d(0.5, 0.3, 0), angle)); // within 1.0
        EXPECT_NEAR(c.angle, angle, 1e-9);
    }
    double untouched = -1.0;
    EXPECT_EQ(0, CAxisExport::AxisDjbz(AcGePoint3d(50, 50, 0), untouched));
    EXPECT_EQ(-1.0, untouched);
}

TEST_F(PoleTest, DirectionTakesTheAxisLayerBeforeTheAuxiliaryOne)
{
    lineOn(L"QV_轴网Aid", AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0));
    lineOn(L"QV_轴网", AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0));
    lineOn(L"Other", AcGePoint3d(-10, -10, 0), AcGePoint3d(10, 10, 0));
    double angle = -1.0;
    ASSERT_EQ(1, CAxisExport::AxisDjbz(AcGePoint3d(0, 0, 0), angle));
    EXPECT_NEAR(0.0, angle, 1e-9);
}

TEST_F(PoleTest, CrossingsInAWindowComeOnceWithTheAngleFromYOfTheirFirstLine)
{
    // three lines through the origin, and a fourth crossing the first elsewhere
    lineOn(L"QV_轴网", AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0));   // +x: 3 pi / 2 from +y
    lineOn(L"QV_轴网", AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0));   // +y: 0
    lineOn(L"QV_轴网Aid", AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, 0)); // auxiliary
    lineOn(L"QV_轴网", AcGePoint3d(8, -10, 0), AcGePoint3d(8, 10, 0));
    lineOn(L"QV_轴网", AcGePoint3d(50, -10, 0), AcGePoint3d(50, 10, 0)); // outside the window
    AcArray<double> angles;
    AcGePoint3dArray points;
    EXPECT_EQ(0, CAxisExport::AxisJdBz(AcGePoint3d(-20, -20, 0), AcGePoint3d(20, 20, 0), angles, points));
    ASSERT_EQ(2, points.length());
    ASSERT_EQ(2, angles.length());
    expectPoint(AcGePoint3d(0, 0, 0), points[0]);
    EXPECT_NEAR(3 * kPi / 2, angles[0], 1e-9);
    expectPoint(AcGePoint3d(8, 0, 0), points[1]);
    EXPECT_NEAR(3 * kPi / 2, angles[1], 1e-9);

    AcArray<double> none;
    AcGePoint3dArray nothing;
    EXPECT_EQ(0, CAxisExport::AxisJdBz(AcGePoint3d(100, 100, 0), AcGePoint3d(200, 200, 0), none, nothing));
    EXPECT_TRUE(nothing.isEmpty());
}

TEST_F(PoleTest, RotationOfAStraightGridIsTheAngleOfItsDepthLines)
{
    for (const float degrees : {0.0f, 30.0f, 120.0f}) {
        SCOPED_TRACE(degrees);
        acDocManager->appContextNewDocument(nullptr);
        CAxisXML_Line grid = straightGrid();
        grid.SetRotateAngle(degrees);
        const AcDbObjectIdArray drawn = draw(grid);
        double one = -1.0, two = -1.0;
        ASSERT_EQ(1, CAxisExport::GetAxisRotateAngle(axisNamed(drawn, L"2"), one));
        ASSERT_EQ(1, CAxisExport::GetAxisRotateAngle(axisNamed(drawn, L"B"), axisNamed(drawn, L"2"), two));
        EXPECT_NEAR(degrees * kPi / 180.0, one, 1e-6);
        EXPECT_NEAR(one, two, 1e-12);
    }
}

TEST_F(PoleTest, RotationAtLinesOfArcGridsFollowsTheRadialRule)
{
    CAxisXML_Arc arcs = arcGrid();
    const AcDbObjectIdArray drawn = draw(arcs);
    const struct {
        const wchar_t* first;
        const wchar_t* second;
        int answer;
        double angle;
    } cases[] = {
        {L"1", L"A", 1, 3 * kPi / 2},                           // a radial line along +x
        {L"2", L"A", 1, 2 * kPi},                               // along +y: 2 pi, not 0
        {L"3", L"B", 1, kPi / 2},     {L"A", L"2", 1, 2 * kPi}, // the second line when the first is an arc
        {L"A", L"B", 0, -1.0},                                  // concentric arcs never cross
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.first).ToUtf8() + "/" + CString(c.second).ToUtf8());
        double angle = -1.0;
        EXPECT_EQ(c.answer,
                  CAxisExport::GetAxisRotateAngle(axisNamed(drawn, c.first), axisNamed(drawn, c.second), angle));
        EXPECT_NEAR(c.angle, angle, 1e-9);
    }
    double angle = -1.0;
    EXPECT_EQ(0, CAxisExport::GetAxisRotateAngle(axisNamed(drawn, L"1"), angle));
    EXPECT_EQ(-1.0, angle);
}

TEST_F(PoleTest, RotationNeedsALineOfAGridThatHasDepthLines)
{
    double angle = -1.0;
    const AcDbObjectId loose = lineOn(L"QV_轴网", AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(0, CAxisExport::GetAxisRotateAngle(loose, angle));
    EXPECT_EQ(0, CAxisExport::GetAxisRotateAngle(AcDbObjectId::kNull, loose, angle));
    EXPECT_EQ(-1.0, angle);
}

} // namespace

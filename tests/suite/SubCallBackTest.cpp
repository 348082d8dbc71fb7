#include "kernel/SubAxis.h"
#include "kernel/SubPole.h"

#include <gtest/gtest.h>

namespace {

int Crossings(const AcGePoint3d&, const AcGePoint3d&, AcArray<double>& angles, AcGePoint3dArray& points)
{
    angles.append(0.5);
    points.append(AcGePoint3d(1, 2, 0));
    return 0;
}

int Direction(const AcGePoint3d&, double& angle)
{
    angle = 1.25;
    return 1;
}

int g_regenCount = 0;
void Regen(AcDbDatabase*) { ++g_regenCount; }
CString Position(AcDbObjectId) { return L"(1~2,A~B)"; }

using SubCallBack::SubAxis;
using SubCallBack::SubPole;

TEST(SubCallBackTest, PoleServicesAreStoredCalledBackAndWithdrawn)
{
    ASSERT_EQ(SubPole::RegistZhouJdbz(Crossings), 1);
    ASSERT_EQ(SubPole::RegistForGjDjbz(SubPole::strZhou, Direction), 1);
    AcArray<double> angles;
    AcGePoint3dArray points;
    ASSERT_NE(SubPole::GetZhouJdbz(), nullptr);
    EXPECT_EQ(SubPole::GetZhouJdbz()(AcGePoint3d(), AcGePoint3d(), angles, points), 0);
    EXPECT_EQ(points.length(), 1);
    double angle = 0.0;
    ASSERT_NE(SubPole::GetGjDjbz(SubPole::strZhou), nullptr);
    EXPECT_EQ(SubPole::GetGjDjbz(SubPole::strZhou)(AcGePoint3d(), angle), 1);
    EXPECT_EQ(angle, 1.25);
    EXPECT_EQ(SubPole::GetGjDjbz(L"other"), nullptr);

    EXPECT_EQ(SubPole::RegistZhouJdbz(nullptr), 0);
    EXPECT_EQ(SubPole::RegistForGjDjbz(L"", Direction), 0);
    EXPECT_NE(SubPole::GetZhouJdbz(), nullptr);

    EXPECT_EQ(SubPole::UnRegistZhouJdbz(), 1);
    EXPECT_EQ(SubPole::UnRegistForGjDjbz(SubPole::strZhou), 1);
    EXPECT_EQ(SubPole::GetZhouJdbz(), nullptr);
    EXPECT_EQ(SubPole::GetGjDjbz(SubPole::strZhou), nullptr);
}

TEST(SubCallBackTest, AxisServicesAreStoredCalledBackAndWithdrawn)
{
    ASSERT_EQ(SubAxis::RegistForRegenDbAxis(Regen), 1);
    ASSERT_EQ(SubAxis::RegistForGJAxisPos(Position), 1);
    g_regenCount = 0;
    SubAxis::GetRegenDbAxis()(nullptr);
    EXPECT_EQ(g_regenCount, 1);
    EXPECT_EQ(SubAxis::GetGJAxisPos()(AcDbObjectId::kNull), CString(L"(1~2,A~B)"));
    EXPECT_EQ(SubAxis::RegistForGJAxisPos(nullptr), 0);
    EXPECT_EQ(SubAxis::UnRegistForRegenDbAxis(), 1);
    EXPECT_EQ(SubAxis::UnRegistForGJAxisPos(), 1);
    EXPECT_EQ(SubAxis::GetRegenDbAxis(), nullptr);
    EXPECT_EQ(SubAxis::GetGJAxisPos(), nullptr);
}

} // namespace

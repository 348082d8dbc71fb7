// The suite's settings values, point comparison, point text and the
// kernel's error output.

#include "base/IniFile.h"
#include "cadbase/QvFormat.h"
#include "cadbase/QvGePoint.h"
#include "kernelbase/QVERROR.h"
#include "logicdata/QvConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFileTest, BooleansReadTheirCommonSpellingsElseTheDefault)
{
    QvFile::CIniFile ini;
    const struct {
        const wchar_t* text;
        bool onDefaultTrue, onDefaultFalse;
    } cases[] = {{L"1", true, true},       {L"TRUE", true, true}, {L"yes", true, true}, {L"0", false, false},
                 {L"False", false, false}, {L"no", false, false}, {L"2", true, false},  {L"", true, false}};
    for (const auto& c : cases) {
        ini.SetValue(L"Axis", L"key", c.text);
        EXPECT_EQ(c.onDefaultTrue, ini.GetValueB(L"Axis", L"key", true)) << CString(c.text).GetString();
        EXPECT_EQ(c.onDefaultFalse, ini.GetValueB(L"Axis", L"key", false)) << CString(c.text).GetString();
    }
    EXPECT_TRUE(ini.GetValueB(L"Axis", L"other", true));
    EXPECT_FALSE(ini.GetValueB(L"Other", L"key", false)) << "sections are apart";
    ini.RemoveValue(L"Axis", L"key");
    EXPECT_TRUE(ini.GetValueB(L"Axis", L"key", true));
}

TEST(IniFileTest, TheSuiteSwitchesTheFloatingSymbolsOnByDefault)
{
    QvConfig* config = QvConfig::Instance();
    config->RemoveValue(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu);
    EXPECT_TRUE(config->GetValueB(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu, true));
    config->SetValueB(L"Axis", L"bShowZhowFu", false);
    EXPECT_FALSE(config->GetValueB(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu, true));
    config->RemoveValue(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu);
}

TEST(QvGePointTest, PointsAreTheSameWithinTheTolerance)
{
    EXPECT_TRUE(qvcommon::IsSamePt(AcGePoint3d(0, 0, 0), AcGePoint3d(0.6, 0.8, 0), 1.0));
    EXPECT_FALSE(qvcommon::IsSamePt(AcGePoint3d(0, 0, 0), AcGePoint3d(0.6, 0.8, 0.1), 1.0));
    EXPECT_EQ(CString(L"(1.000,-2.500,0.000)"), QvFormat::ToCStr(AcGePoint3d(1, -2.5, 0)));
}

TEST(QVERRORTest, LinesAreKeptInOrder)
{
    QVERROR::Clear();
    QVERROR::PrintInfo(L"a", 1001);
    QVERROR::PrintInfo(L"b", 1001);
    EXPECT_EQ((std::vector<CString>{L"a", L"b"}), QVERROR::Lines());
    QVERROR::Clear();
}

} // namespace

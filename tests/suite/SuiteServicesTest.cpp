#include "base/IniFile.h"
#include "base/ModuleTracker.h"
#include "wqui/ManageAxisControl.h"

#include <gtest/gtest.h>

TEST(IniFile, AValueNeverSetAnswersItsDefaultAndKeysIgnoreCase)
{
    QvFile::CIniFile ini;
    EXPECT_TRUE(ini.GetValueB(L"Axis", L"bShowZhowFu", true));
    ini.SetValueB(L"axis", L"BSHOWZHOWFU", false);
    EXPECT_FALSE(ini.GetValueB(L"Axis", L"bShowZhowFu", true));
    ini.RemoveValue(L"AXIS", L"bshowzhowfu");
    EXPECT_TRUE(ini.GetValueB(L"Axis", L"bShowZhowFu", true));
}

TEST(ModuleTracker, TrackersNestAndRestoreTheOuterCode)
{
    EXPECT_EQ(qvcommon::CModuleTracker::ActiveCode(), 0);
    {
        qvcommon::CModuleTracker unload(nullptr, 1001);
        {
            qvcommon::CModuleTracker detach(nullptr, 2002);
            EXPECT_EQ(qvcommon::CModuleTracker::ActiveCode(), 2002);
        }
        EXPECT_EQ(qvcommon::CModuleTracker::ActiveCode(), 1001);
    }
    EXPECT_EQ(qvcommon::CModuleTracker::ActiveCode(), 0);
}

namespace {
int g_rebuilt = 0;
void rebuild() { ++g_rebuilt; }
} // namespace

TEST(ManageAxisControl, KeepsOneCallbackEachUntilWithdrawnOrTheServiceEnds)
{
    CManageAxisControl* control = CManageAxisControl::Instance();
    control->RegistReBuildAmCallBack(rebuild);
    control->RegistReBuildAmCallBack(rebuild);
    EXPECT_EQ(control->RegisteredCount(), 1);
    EXPECT_EQ(control->ReBuildAm(), 1);
    EXPECT_EQ(g_rebuilt, 1);
    EXPECT_EQ(control->LoadAm(), 0);
    control->UnRegistReBuildAmCallBack();
    EXPECT_EQ(control->ReBuildAm(), 0);
    CManageAxisControl::DestroyInstance();
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    EXPECT_EQ(CManageAxisControl::Instance()->RegisteredCount(), 0);
}

// The layer guard, the lock operations and the hiding of the floating symbols.

#include "AxisExportTestFixture.h"

#include "query/AxisLockManager.h"

#include "marks/QVWatchWinMsg.h"

#include <type_traits>

using namespace axisexporttest;

namespace {

static_assert(!std::is_copy_constructible_v<CAxisLockManager> && !std::is_copy_assignable_v<CAxisLockManager>,
              "a copy would restore the lock twice");
static_assert(!std::is_copy_constructible_v<CAxisExport::CQvAmHide>, "a copy would show the symbols twice");

const wchar_t* const kLayers[] = {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"};

class GuardTest : public AxisExportTest {
protected:
    void SetUp() override
    {
        AxisExportTest::SetUp();
        CQVWatchWinMsg::DeleteInstance();
        ASSERT_EQ(1, CQVAxis().CreateGridLayers(db));
    }
    void TearDown() override
    {
        CQVWatchWinMsg::DeleteInstance();
        AxisExportTest::TearDown();
    }
    static int lockedCount(AcDbDatabase* d)
    {
        int count = 0;
        for (const wchar_t* name : kLayers)
            count += QvLayer::IsLayerLocked(d, name);
        return count;
    }
    static int hidden() { return CQVWatchWinMsg::Instance()->IsHidden(); }
};

TEST_F(GuardTest, LockGuardUnlocksForItsScopeAndRestoresTheLockItFound)
{
    for (const int before : {1, 0}) {
        SCOPED_TRACE(before);
        CAxisExport::LockAxis(db, before);
        {
            CAxisLockManager guard;
            EXPECT_EQ(0, lockedCount(db));
        }
        EXPECT_EQ(before != 0 ? 3 : 0, lockedCount(db));
    }
}

TEST_F(GuardTest, LockGuardOnAnotherDatabaseTakesThatDatabasesState)
{
    AcDbDatabase other;
    ASSERT_EQ(1, CQVAxis().CreateGridLayers(&other));
    CAxisExport::LockAxis(&other, 1);
    CAxisExport::LockAxis(db, 0);
    {
        CAxisLockManager guard(&other);
        EXPECT_EQ(0, lockedCount(&other));
    }
    EXPECT_EQ(3, lockedCount(&other));
    EXPECT_EQ(0, lockedCount(db));

    CAxisExport::LockAxis(db, 1);
    {
        CAxisLockManager none(nullptr); // a null database is left alone
    }
    EXPECT_EQ(3, lockedCount(db));
}

TEST_F(GuardTest, LockAxisFormsLockTheirLayers)
{
    CAxisExport::LockAxis(1);
    EXPECT_EQ(3, lockedCount(db));
    CAxisExport::LockAxis(0);
    EXPECT_EQ(0, lockedCount(db));
    CAxisExport::LockAxis(db);
    EXPECT_EQ(3, lockedCount(db));
}

TEST_F(GuardTest, HideAMBringsTheSymbolsIntoTheAskedState)
{
    CAxisExport::HideAM(2);
    EXPECT_EQ(1, hidden());
    const AcDbObjectId manager = CQVWatchWinMsg::Instance()->GetAmManagerId();
    CAxisExport::HideAM(1);
    EXPECT_EQ(1, hidden());
    EXPECT_EQ(manager, CQVWatchWinMsg::Instance()->GetAmManagerId());
    CAxisExport::HideAM(0);
    EXPECT_EQ(0, hidden());
}

TEST_F(GuardTest, HidingGuardShowsOnlyWhatItHid)
{
    {
        CAxisExport::CQvAmHide hide;
        EXPECT_EQ(1, hidden());
    }
    EXPECT_EQ(0, hidden());

    CAxisExport::HideAM(1);
    {
        CAxisExport::CQvAmHide hide;
        EXPECT_EQ(1, hidden());
    }
    EXPECT_EQ(1, hidden()); // hidden before, hidden after
}

} // namespace

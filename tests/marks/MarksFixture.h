#pragma once
// A fresh current drawing for the floating-symbol tests: tagged axis lines
// and arcs, the view the refits see, the host's frame in front, and readers
// of the current manager.

#include "support/QVAxisTestFixture.h"

#include "marks/DocData.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"

#include "drawing/QvAcDbOpenAcTion.h"

#include "base/ErrLog.h"
#include "logicdata/QvConfig.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ui/AcadDwgView.h"
#include "arx/ui/AcadFrame.h"
#include "hooks/DisplayRecord.h"
#include "hooks/DocLockFault.h"
#include "hooks/ViewState.h"

#include <functional>
#include <vector>

namespace markstest {

class MarksTest : public qvaxistest::DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        QvConfig::Instance()->RemoveValue(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu);
        CQVWatchWinMsg::DeleteInstance();
        ViewState::Reset();
        DocLockFault::Clear();
        DisplayRecord::Clear();
        QvCls::oth::CErrLog::Instance()->Clear();
        SetForegroundWindow(acedGetAcadFrame()->m_hWnd);
        acedGetAcadDwgView();
    }
    void TearDown() override
    {
        CQVWatchWinMsg::DeleteInstance();
        QvConfig::Instance()->RemoveValue(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu);
        DocLockFault::Clear();
        ViewState::Reset();
        DrawingTest::TearDown();
    }

    // An entity tagged as an axis line of the kind with the number.
    AcDbObjectId tagged(AcDbEntity* entity, const CString& number, int kind = 0x601)
    {
        const AcDbObjectId id = append(entity);
        CQVEntBase tagger;
        tagger.SetXDataInfo(L"GridA", L"QV_轴网", L"AXIS_A001");
        tagger.SetAxisInfo(kind, number, number);
        EXPECT_EQ(1, tagger.WriteXData(id));
        EXPECT_EQ(1, tagger.WriteAxisNum(id));
        return id;
    }
    AcDbObjectId axisLine(const AcGePoint3d& a, const AcGePoint3d& b, const CString& number, int kind = 0x601)
    {
        return tagged(new AcDbLine(a, b), number, kind);
    }

    // The corners the refits of the current document read.
    static void setCorners(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight)
    {
        CDocData::Current().m_ptViewMin = lowerLeft;
        CDocData::Current().m_ptViewMax = upperRight;
    }

    static CQVWatchWinMsg& watcher() { return *CQVWatchWinMsg::Instance(); }

    // Reads (or changes) the current manager while it is open.
    void withManager(const std::function<void(CQvDbAmManager&)>& use)
    {
        TQvAcDbOpenAcTion<CQvDbAmManager> open;
        CQvDbAmManager* manager = nullptr;
        ASSERT_EQ(Acad::eOk, open.OpenObject(manager, watcher().GetAmManagerId(), AcDb::kForWrite));
        use(*manager);
    }

    struct Shown {
        CString number;
        AcGePoint3d position;
        int visible = 0;
        double radius = 0.0;
    };
    std::vector<Shown> symbols()
    {
        std::vector<Shown> shown;
        withManager([&](CQvDbAmManager& manager) {
            for (int i = 0; i < manager.MarkCount(); ++i) {
                const CQvDbActivityMark* mark = manager.MarkAt(i);
                shown.push_back({mark->GetMarkText(), mark->GetPosition(), mark->IsVisible(), mark->GetRadius()});
            }
        });
        return shown;
    }

    int managersInModelSpace()
    {
        int count = 0;
        std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
        for (; it && !it->done(); it->step()) {
            AcDbObjectId id;
            if (it->getEntityId(id) == Acad::eOk && !id.isErased() && id.objectClass() == CQvDbAmManager::desc())
                ++count;
        }
        return count;
    }
};

} // namespace markstest

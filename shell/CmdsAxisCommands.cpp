#include "shell/CmdsAxisCommands.h"

#include "shell/CADInterCmnAxis.h"
#include "shell/CompLogicAxis.h"
#include "ui/AxisResourceScope.h"
#include "ui/AxisResources.h"
#include "ui/DlgAxisProperty.h"

#include "drawing/NewObject.h"
#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbAmManager.h"
#include "query/AxisExport.h"
#include "query/AxisPosition.h"

#include "arxbase/GUtilDb.h"
#include "arxbase/HideQVOsnap.h"
#include "arxbase/ManageQVOsnap.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvLayer.h"
#include "base/ErrLog.h"
#include "cadbase/QvFormat.h"
#include "kernel/GjOp.h"
#include "kernel/GjSelBase.h"
#include "kernel/RegisterForCmd.h"
#include "kernel/WQPubFun.h"
#include "logicdata/UIFunction.h"
#include "project/AccessProject_FloorTable.h"
#include "project/AccessProject_ProjectInfoTable.h"
#include "project/WQComponentManager.h"
#include "regex/QvRegex.h"
#include "vemo/HighLightManager.h"
#include "wqui/FloorDwg_Control.h"

#include "arx/AcUt.h"
#include "arx/AdsTypes.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ui/AcadFrame.h"
#include "win/FileReplacement.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <optional>

namespace {

// Unlocks the axis layers now and relocks them when the scope ends.
class AxisEditScope {
public:
    AxisEditScope() { CCompLogicAxis::Instance()->LockAxisLayers(0); }
    ~AxisEditScope() { CCompLogicAxis::Instance()->LockAxisLayers(1); }
    AxisEditScope(const AxisEditScope&) = delete;
    AxisEditScope& operator=(const AxisEditScope&) = delete;
};

} // namespace

CCmdsAxisCommands* CCmdsAxisCommands::s_instance = nullptr;

CCmdsAxisCommands* CCmdsAxisCommands::Instance()
{
    if (s_instance == nullptr)
        s_instance = new CCmdsAxisCommands();
    return s_instance;
}

void CCmdsAxisCommands::Release()
{
    delete s_instance;
    s_instance = nullptr;
}

CCmdsAxisCommands::~CCmdsAxisCommands()
{
    if (m_dlgShown == 0)
        delete m_pDlg;
}

void CCmdsAxisCommands::CloseDesignDialog()
{
    if (m_pDlg != nullptr && m_pDlg->GetSafeHwnd() != nullptr)
        m_pDlg->DestroyWindow();
    m_dlgShown = 0;
}

int CCmdsAxisCommands::SetDlgShown(int shown)
{
    m_dlgShown = shown;
    return m_dlgShown;
}

int CCmdsAxisCommands::IsAxisLocked()
{
    CQVAxis drawer;
    if (QvLayer::IsLayerLocked(drawer.GetAxisLayer()) == 1)
        return 1;
    return QvLayer::IsLayerLocked(drawer.GetDimLayer()) == 1 ? 1 : 0;
}

void CCmdsAxisCommands::NotAvailable(const wchar_t* command) { acutPrintf(L"\n%s 命令暂不可用。", command); }

void CCmdsAxisCommands::RefreshAxisSnaps()
{
    CManageQVOsnap::Instance()->RefreshAxisPt(acdbHostApplicationServices()->workingDatabase());
}

int CCmdsAxisCommands::RunEdit(const std::function<int()>& ask, const std::function<void()>& work, bool keepLayer)
{
    CHideQVOsnap snapsHidden;
    AxisEditScope unlocked;
    if (IsAxisLocked() == 1) {
        UIFunction::QVMessageBox(L"轴网被锁定不能编辑!", L"", 0);
        return 0;
    }
    const int status = ask();
    if (status != RTNORM)
        return status;
    work();
    if (!keepLayer)
        QvLayer::SetCurLayer(L"0");
    RefreshAxisSnaps();
    return status;
}

void CCmdsAxisCommands::ShowAxis()
{
    if (m_dlgShown != 0)
        return;
    delete m_pDlg;
    m_pDlg = nullptr;
    CAxisResourceScope resources;
    m_pDlg = new CDlgAxisProperty();
    m_pDlg->Create(IDD_AXIS_FRAME, acedGetAcadFrame());
    m_pDlg->CenterWindow();
    m_pDlg->ShowWindow(SW_SHOW);
    m_dlgShown = 1;
}

void CCmdsAxisCommands::InsertDesignedGrid()
{
    if (m_pDlg == nullptr)
        return;
    CHideQVOsnap snaps;
    AxisEditScope guard;
    if (IsAxisLocked() == 1) {
        UIFunction::QVMessageBox(L"轴网层被锁定不能编辑!", L"", 0);
        return;
    }
    CQVAxis drawer(m_pDlg->GetActiveAxisXML());
    CAccessProject_ProjectInfoTable project;
    const int hasAxis = project.CheckProject_HasAxis();
    const int currentFloor = CWQComponentManager::Instance()->GetCurFloorID();
    AcDbObjectIdArray drawn;
    // A grid that could not be drawn whole leaves nothing to record or copy.
    const int whole = drawer.DrawGrid(drawn, hasAxis == 0 ? 1 : 0);
    if (whole == 1 && hasAxis == 0)
        project.SetProject_FirstAxisFloorID(currentFloor);
    if (CQVWatchWinMsg::Instance()->IsShowOn() != 0) {
        AcDbObjectIdArray lines;
        drawer.CollectGridEntities(lines);
        CCompLogicAxis::Instance()->RebuildActivityMarks(lines);
    }
    if (whole == 1) {
        CArray<int> floors;
        m_pDlg->CopyChosenFloors(floors);
        for (int i = 0; i < floors.GetSize(); ++i) {
            if (floors[i] != currentFloor && CopyGridToFloor(drawn, floors[i]) == 0)
                ReportFloorNotUpdated(floors[i]);
        }
    }
    QvLayer::SetCurLayer(L"0");
    RefreshAxisSnaps();
}

int CCmdsAxisCommands::CopyGridToFloor(const AcDbObjectIdArray& ids, int floorId)
{
    CFloorDwg_Control* floors = CFloorDwg_Control::Instance();
    floors->CopyGJToFloor(ids, floorId);
    int opened = 0;
    AcDbDatabase* db = floors->GetDWGFileDataBase_FloorID(floorId, opened);
    if (db == nullptr)
        return 0;
    CCompLogicAxis::Instance()->LockAxisLayersWithAxisColor(db);
    if (opened == 0)
        return 1;
    std::unique_ptr<AcDbDatabase> owned(db);
    CString path;
    CAccessProject_FloorTable table;
    if (table.GetFloorDrawingPath(floorId, path) == 0)
        return 0;
    return SaveWithBackup(*owned, path);
}

int CCmdsAxisCommands::SaveWithBackup(AcDbDatabase& db, const CString& path)
{
    namespace fs = std::filesystem;
    std::ifstream old(path.ToUtf8(), std::ios::binary);
    if (old) {
        const std::string bytes{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
        fs::path backup(path.ToUtf8());
        backup.replace_extension(".bak");
        CString error;
        if (old.bad() || !CFileReplacement::Save(CString::FromUtf8(backup.string()), bytes, &error)) {
            acutPrintf(L"\n%s.", error.GetString());
            return 0;
        }
    }
    return db.dxfOut(path.GetString()) == Acad::eOk ? 1 : 0;
}

void CCmdsAxisCommands::ReportFloorNotUpdated(int floorId)
{
    CString line;
    line.Format(L"\n 楼层%d的图形未能更新", floorId);
    acutPrintf(L"%s", line.GetString());
    QvCls::oth::CErrLog::Instance()->PrintErrorMsg(line, 1001);
}

void CCmdsAxisCommands::MoveAxis()
{
    AcDbObjectId line;
    AcGePoint3d base;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskMoveGrid(line, base); },
            [&] { CCompLogicAxis::Instance()->MoveGrid(line, base); });
}

void CCmdsAxisCommands::DelAxis()
{
    AcDbObjectId picked;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskDeleteGrid(picked); },
            [&] { CCompLogicAxis::Instance()->DeleteGrid(picked); });
}

void CCmdsAxisCommands::AlignAxis()
{
    AcDbObjectId line;
    AcGePoint3d s1, t1, s2, t2;
    int scale = 0;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskAlignGrid(line, s1, t1, s2, t2, scale); },
            [&] { CCompLogicAxis::Instance()->AlignGrid(line, s1, t1, s2, t2, scale); });
}

void CCmdsAxisCommands::AddAxisLine()
{
    AcDbObjectId reference;
    double offset = 0.0;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskAddAxisLine(reference, offset); },
            [&] {
                AcDbObjectIdArray added;
                CCompLogicAxis::Instance()->AddAxisLine(reference, offset, added);
                CCompLogicAxis::Instance()->RebuildActivityMarks(LinesOfGrid(added, reference));
            });
}

void CCmdsAxisCommands::DelAxisLine()
{
    AcDbObjectId line;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskDeleteAxisLine(line); },
            [&] { CCompLogicAxis::Instance()->DeleteAxisLine(line); });
}

void CCmdsAxisCommands::FlexAxisLine()
{
    AcDbObjectIdArray lines;
    AcGePoint3d end, point;
    std::optional<CHighLightManager> highlight; // the picked lines, until the command ends
    RunEdit(
        [&] {
            const int status = CCADInterCmnAxis::Instance()->AskStretchAxisLine(lines, end, point);
            highlight.emplace(lines);
            return status;
        },
        [&] {
            if (!lines.isEmpty())
                CCompLogicAxis::Instance()->StretchAxisLine(lines, end, point);
        },
        true);
}

void CCmdsAxisCommands::MoveAxisLine()
{
    AcDbObjectId line;
    double offset = 0.0;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskMoveAxisLine(line, offset); },
            [&] { CCompLogicAxis::Instance()->MoveAxisLine(line, offset); });
}

void CCmdsAxisCommands::RotateAxisLine()
{
    AcDbObjectIdArray selected;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskRotateAxisLine(selected); }, [] {});
}

void CCmdsAxisCommands::ChangeAxisLineNum()
{
    AcDbObjectId picked;
    RunEdit([&] { return CCADInterCmnAxis::Instance()->AskRenumberAxisLine(picked); },
            [&] { CCompLogicAxis::Instance()->RenumberAxisLine(picked); });
}

AcDbObjectIdArray CCmdsAxisCommands::LinesOfGrid(const AcDbObjectIdArray& lines, AcDbObjectId member)
{
    CQVEntBase grid;
    grid.ReadXData(member);
    AcDbObjectIdArray own;
    for (const AcDbObjectId& id : lines) {
        CQVEntBase tag;
        if (tag.ReadXData(id) != 0 && tag.GetAppName() == grid.GetAppName())
            own.append(id);
    }
    return own;
}
void CCmdsAxisCommands::LockAxis()
{
    CHideQVOsnap snapsHidden;
    if (CCADInterCmnAxis::Instance()->AskLockAxis() != RTNORM)
        return;
    CCompLogicAxis::Instance()->ToggleAxisLock();
    acDocManager->sendStringToExecute(curDoc(), L"REGEN\n", false, true, true);
    RefreshAxisSnaps();
}
void CCmdsAxisCommands::BoundaryAxis()
{
    AcDbObjectIdArray lines;
    CAxisExport().GetLine_Around(lines, L"\n输入点:");
}

void CCmdsAxisCommands::SelectLineAxis()
{
    AcDbObjectIdArray lines;
    CAxisExport().GetLine_Select(lines, L"\n选择轴网线:", 1);
}

void CCmdsAxisCommands::SelectLinesAxis()
{
    AcDbObjectIdArray lines;
    CAxisExport().GetLine_All(lines, L"\n单击所选轴网轴线:", 1);
}
void CCmdsAxisCommands::AxisGenAid()
{
    CHideQVOsnap snapsHidden;
    AcDbObjectIdArray objects;
    CCADInterCmnAxis::Instance()->AskAuxiliaryAxisObjects(objects);
    if (!objects.isEmpty())
        CCompLogicAxis::Instance()->MakeAuxiliaryAxisLines(objects);
    QvLayer::SetCurLayer(L"0");
}
void CCmdsAxisCommands::TestGJPos()
{
    CArray<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    CGjSelBase selector;
    selector.SetGjOp(ops);
    selector.SetOnlyForOneGj(1);
    AcDbObjectIdArray picked;
    while (selector.DoUserMultiSel() == RTNORM) {
        AcDbObjectIdArray round;
        if (selector.GetSelIdArr(round) != 1)
            return;
        picked.append(round);
    }
    if (picked.isEmpty())
        return;
    CAxisPosition* position = CAxisPosition::Instance();
    position->RegetAllAxis(acdbHostApplicationServices()->workingDatabase());
    CAxisPosition::PosInfo info;
    const CString text = position->GetGJAxisPos(picked, info);
    UIFunction::QVMessageBox(L"位置：" + text + L"\r\n" + BoundaryText(picked[0]), L"", 0);
}

CString CCmdsAxisCommands::BoundaryText(AcDbObjectId component)
{
    CGjOp* op = WQPubFun::GetGJOpSuitable(component);
    if (op == nullptr)
        return CString();
    TNewObject<AcDbPolyline> outline(new AcDbPolyline());
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    if (op->GetBoundary(component, points, bulges) == 0)
        return CString();
    for (int i = 0; i < points.length(); ++i)
        outline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulges[i]);
    outline->setClosed(true);
    const CString text = QvFormat::ToCStr(*outline.get());
    AcDbObjectId id;
    CGUtilDb::append(outline.get(), id);
    return text;
}
void CCmdsAxisCommands::AmShow()
{
    if (CQVWatchWinMsg::Instance()->IsHidden() == 1)
        CQVWatchWinMsg::Instance()->ToggleHideAm();
}

void CCmdsAxisCommands::AmHide() { CQVWatchWinMsg::Instance()->ToggleHideAm(); }
void CCmdsAxisCommands::AmRebuild() { CAxisExport::ReBuildAM(); }
void CCmdsAxisCommands::AmErase()
{
    AcDbObjectIdArray picked;
    if (QvFun::cad::OneSel(picked, L"\n 请选择要删除的浮动轴符:") != RTNORM)
        return;
    for (const AcDbObjectId& id : picked) {
        TQvAcDbOpenAcTion<CQvDbAmManager> open;
        CQvDbAmManager* manager = nullptr;
        if (open.OpenObject(manager, id, AcDb::kForWrite, false, L".\\CmdsAxisCommands", 737) != Acad::eOk)
            continue; // no symbol manager, or one that cannot be opened
        manager->SetEraseAllowed(1);
        manager->erase();
        open.CloseAction();
    }
}

void CCmdsAxisCommands::RegexSelfTest()
{
    CQvRegex::checkValue(L"^(\\d+)$", L"100");
    CQvWhat groups;
    CQvRegex::getValue(L"^(\\d+)$", L"100", groups);
    CStringArray parts;
    CQvRegex::searchValue(L"\\+", L"100", parts);
}

#include "shell/CmdsAxisCommands.h"

#include "drawing/QVAxis.h"

#include "arxbase/QvLayer.h"

#include "arx/AcUt.h"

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

void CCmdsAxisCommands::ShowAxis() { NotAvailable(L"SHOWAXIS"); }
void CCmdsAxisCommands::MoveAxis() { NotAvailable(L"MOVEAXIS"); }
void CCmdsAxisCommands::DelAxis() { NotAvailable(L"DELAXIS"); }
void CCmdsAxisCommands::AlignAxis() { NotAvailable(L"ALIGNAXIS"); }
void CCmdsAxisCommands::AddAxisLine() { NotAvailable(L"ADDAXISLINE"); }
void CCmdsAxisCommands::DelAxisLine() { NotAvailable(L"DELAXISLINE"); }
void CCmdsAxisCommands::FlexAxisLine() { NotAvailable(L"FLEXAXISLINE"); }
void CCmdsAxisCommands::MoveAxisLine() { NotAvailable(L"MOVEAXISLINE"); }
void CCmdsAxisCommands::RotateAxisLine() { NotAvailable(L"ROTATEAXISLINE"); }
void CCmdsAxisCommands::ChangeAxisLineNum() { NotAvailable(L"CHANGEAXISLINENUM"); }
void CCmdsAxisCommands::LockAxis() { NotAvailable(L"LOCKAXIS"); }
void CCmdsAxisCommands::BoundaryAxis() { NotAvailable(L"BOUNDARYAXIS"); }
void CCmdsAxisCommands::SelectLineAxis() { NotAvailable(L"SELECTLINEAXIS"); }
void CCmdsAxisCommands::SelectLinesAxis() { NotAvailable(L"SELECTLINESAXIS"); }
void CCmdsAxisCommands::AxisGenAid() { NotAvailable(L"QV_AXIS_GEN_AID"); }
void CCmdsAxisCommands::TestGJPos() { NotAvailable(L"TESTGJPOS"); }
void CCmdsAxisCommands::AmShow() { NotAvailable(L"CMD_AM_SHOW"); }
void CCmdsAxisCommands::AmHide() { NotAvailable(L"CMD_AM_HIDE"); }
void CCmdsAxisCommands::AmRebuild() { NotAvailable(L"CMD_AM_REBUILD"); }
void CCmdsAxisCommands::AmErase() { NotAvailable(L"CMD_AM_ERASE"); }

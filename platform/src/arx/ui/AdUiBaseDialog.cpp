#include "arx/ui/AcUiDialog.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE) : CDialog(templateId, parent) {}

void CAdUiBaseDialog::BeginEditorCommand()
{
    m_bEditorCommand = true;
    m_bWasVisible = IsWindowVisible() != FALSE;
    ShowWindow(SW_HIDE);
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs)
{
    if (!m_bEditorCommand)
        return;
    m_bEditorCommand = false;
    if (restoreDialogs && m_bWasVisible)
        ShowWindow(SW_SHOW);
}

void CAdUiBaseDialog::CancelEditorCommand() { CompleteEditorCommand(TRUE); }

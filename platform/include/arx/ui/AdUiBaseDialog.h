#pragma once
// The host's base dialog. BeginEditorCommand hides the dialog so that the
// command line takes the input; CompleteEditorCommand brings it back.

#include "mfc/Dialog.h"

// The host asks a modeless dialog whether it keeps the focus.
constexpr UINT WM_ACAD_KEEPFOCUS = 0x7101;

class CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)
public:
    CAdUiBaseDialog() = default;
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    void CancelEditorCommand();
    // True between BeginEditorCommand and its completion.
    bool IsInEditorCommand() const { return m_bEditorCommand; }

private:
    bool m_bEditorCommand = false;
    bool m_bWasVisible = false;
};

#pragma once
// MFC's dialog, made from a dialog template of the module's resources.
// Modeless: Create; EndDialog only hides the window. Modal: DoModal, which
// hands the dialog to the driver's next modal script, pumps, and ends it as
// cancelled when the script left it open.

#include "mfc/Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL IsDialogMessage(MSG* msg);
    void GotoDlgCtrl(CWnd* control);

    UINT m_nIDHelp = 0;
    UINT m_lpszTemplateName = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    BOOL CreateFromTemplate(UINT templateId, HWND parent);

    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};

// The window the class library makes dialogs' parent when none is given.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

#pragma once
// MFC's dialog data exchange. The DDX routines move a member into its
// control (load) or the control's state into the member (save). A failed
// save tells the user, focuses the control and ends the exchange.

#include "mfc/String.h"
#include "win/WinUser.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // The control of the id; a missing control ends the exchange.
    HWND PrepareCtrl(int id);
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button in the group that starts at the id; -1 when none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Attaches the control object to the dialog's control once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

#pragma once
// MFC's file dialog. Headless: DoModal takes the driver's next queued path.
// A file name without an extension gets the default one.

#include "mfc/Wnd.h"
#include "win/CommDlg.h"

class CFileDialog : public CWnd {
public:
    CFileDialog(BOOL openFileDialog, LPCWSTR defaultExt = nullptr, LPCWSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    OPENFILENAMEW m_ofn;

private:
    BOOL m_bOpen;
    CString m_defaultExt;
    CString m_filter;
    CString m_path;
};

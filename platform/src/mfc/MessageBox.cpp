#include "mfc/MessageBox.h"

#include "mfc/Dialog.h"

int AfxMessageBox(LPCWSTR text, UINT type, UINT /*helpId*/)
{
    const CWnd* main = AfxGetMainWnd();
    return MessageBoxW(main != nullptr ? main->m_hWnd : nullptr, text, L"", type);
}

#include "mfc/FileDialog.h"

#include "hooks/DialogDriver.h"

#include <algorithm>

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExt, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                         CWnd* parent)
    : m_bOpen(openFileDialog),
      m_defaultExt(defaultExt),
      m_filter(filter),
      m_path(fileName)
{
    m_ofn.hwndOwner = parent != nullptr ? parent->m_hWnd : nullptr;
    m_ofn.Flags = flags;
    m_ofn.lpstrFilter = m_filter.GetString();
    m_ofn.lpstrDefExt = m_defaultExt.GetString();
}

INT_PTR CFileDialog::DoModal()
{
    CString path;
    if (!DialogDriver::TakeFileName(path))
        return IDCANCEL;
    CString extension = m_defaultExt;
    extension.TrimLeft(L'.');
    const int slash = path.FindOneOf(L"\\/") >= 0 ? std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/')) : -1;
    const CString name = path.Mid(slash + 1);
    if (!name.IsEmpty() && name.Find(L'.') < 0 && !extension.IsEmpty())
        path += L"." + extension;
    m_path = path;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    const int slash = std::max(m_path.ReverseFind(L'\\'), m_path.ReverseFind(L'/'));
    return m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

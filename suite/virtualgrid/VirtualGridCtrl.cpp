#include "virtualgrid/VirtualGridCtrl.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr UINT kEditorId = 0x7F;

} // namespace

IMPLEMENT_DYNCREATE(CVirtualGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtualGridCtrl, CWnd)
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_KEYDOWN, OnKeyDownMessage)
ON_MESSAGE(WM_CHAR, OnCharMessage)
ON_MESSAGE(WM_GETTEXT, OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

CVirtualGridCtrl::CVirtualGridCtrl() : m_editor(*this) {}

CVirtualGridCtrl::~CVirtualGridCtrl() = default;

CGridColumn* CVirtualGridCtrl::AddColumn(const CString& caption, int width, int alignment)
{
    return m_columns.Add(caption, width, alignment);
}

void CVirtualGridCtrl::SetRowCount(int count)
{
    m_rowCount = count < 0 ? 0 : count;
    if (m_editing && m_editCell.y >= m_rowCount)
        HideEdit();
    if (m_focused.y >= m_rowCount)
        m_focused.y = m_rowCount > 0 ? m_rowCount - 1 : 0;
    Invalidate();
}

void CVirtualGridCtrl::MoveFocus(const CGridCell& cell)
{
    if (cell.x < 0 || cell.y < 0)
        return;
    if (m_editing && !(cell == m_editCell))
        ApplyEdit();
    m_focused = cell;
}

void CVirtualGridCtrl::SetCol(int column) { MoveFocus(CGridCell(column, m_focused.y)); }
void CVirtualGridCtrl::SetRow(int row) { MoveFocus(CGridCell(m_focused.x, row)); }
void CVirtualGridCtrl::SetCellFocused(const CGridCell& cell) { MoveFocus(cell); }

BOOL CVirtualGridCtrl::IsCellValid(const CGridCell& cell, BOOL, BOOL) const
{
    return cell.x >= 0 && cell.x < m_columns.GetSize() && cell.y >= 0 && cell.y < m_rowCount ? TRUE : FALSE;
}

BOOL CVirtualGridCtrl::IsCellEditable(const CGridCell& cell) const
{
    if (m_allowEdit == 0 || !IsCellValid(cell) || cell.x < m_fixed.GetCount())
        return FALSE;
    return m_columns.GetAt(cell.x)->GetTabStop() != 0 ? TRUE : FALSE;
}

void CVirtualGridCtrl::ShowEditor(const CString& text)
{
    if (m_editor.m_hWnd == nullptr && m_hWnd != nullptr)
        m_editor.Create(L"Edit", L"", ES_AUTOHSCROLL, RECT{0, 0, 64, m_rowHeight}, this, kEditorId);
    m_editing = true;
    m_editCell = m_focused;
    if (m_editor.m_hWnd == nullptr)
        return;
    m_editor.SetWindowText(text);
    m_editor.ShowWindow(SW_SHOW);
    m_editor.SetFocus();
    m_editor.SetSel(-1, -1);
}

void CVirtualGridCtrl::UpdateEdit(int activate)
{
    if (activate != 0) {
        if (!m_editing && IsCellEditable(m_focused))
            ShowEditor(GetEditText(m_focused));
    } else if (m_editing) {
        m_editor.SetWindowText(GetEditText(m_editCell));
    }
}

void CVirtualGridCtrl::SetEditing(int on)
{
    if (on != 0)
        UpdateEdit(1);
    else
        HideEdit();
}

void CVirtualGridCtrl::HideEdit()
{
    const bool hadFocus = m_editor.m_hWnd != nullptr && ::GetFocus() == m_editor.m_hWnd;
    m_editing = false;
    m_editor.ShowWindow(SW_HIDE);
    if (hadFocus)
        SetFocus();
}

void CVirtualGridCtrl::ApplyEdit()
{
    if (!m_editing)
        return;
    CString text = GetEditorText();
    const CGridCell cell = m_editCell;
    HideEdit();
    SetEditText(cell, text);
}

CString CVirtualGridCtrl::GetEditorText() const
{
    CString text;
    if (m_editing)
        m_editor.GetWindowText(text);
    return text;
}

void CVirtualGridCtrl::HeaderChange()
{
    m_header.SynchronizeSections(m_columns);
    Invalidate();
}

CGridCell CVirtualGridCtrl::CellFromPoint(int x, int y)
{
    const int top = m_header.GetHeight();
    if (y < top || m_rowHeight <= 0)
        return CGridCell();
    const int row = (y - top) / m_rowHeight;
    int left = 0;
    for (int column = 0; column < m_columns.GetSize(); ++column) {
        const int width = m_columns.GetAt(column)->GetWidth();
        if (x >= left && x < left + width)
            return row < m_rowCount ? CGridCell(column, row) : CGridCell();
        left += width;
    }
    return CGridCell();
}

CPoint CVirtualGridCtrl::GetCellCentre(const CGridCell& cell)
{
    int left = 0;
    for (int column = 0; column < cell.x && column < m_columns.GetSize(); ++column)
        left += m_columns.GetAt(column)->GetWidth();
    const CGridColumn* column = m_columns.GetAt(cell.x);
    const int width = column != nullptr ? column->GetWidth() : 0;
    return CPoint(left + width / 2, m_header.GetHeight() + cell.y * m_rowHeight + m_rowHeight / 2);
}

CString CVirtualGridCtrl::RenderAsText()
{
    CStringArray captions;
    captions.SetSize(m_columns.GetSize());
    CGridHeaderSections* top = m_header.GetSections();
    for (int i = 0; i < top->GetSize(); ++i) {
        CGridHeaderSection* section = top->GetSection(i);
        CGridHeaderSections* leaves = section->GetSections();
        const int count = section->IsGroup() ? leaves->GetSize() : 1;
        for (int j = 0; j < count; ++j) {
            CGridHeaderSection* leaf = section->IsGroup() ? leaves->GetSection(j) : section;
            const int column = leaf->GetColumnIndex();
            if (column >= 0 && column < captions.GetSize())
                captions[column] =
                    section->IsGroup() ? section->GetCaption() + L"/" + leaf->GetCaption() : leaf->GetCaption();
        }
    }
    CString text;
    for (int column = 0; column < captions.GetSize(); ++column)
        text += (column > 0 ? L"\t" : L"") + captions[column];
    for (int row = 0; row < m_rowCount; ++row) {
        text += L"\n";
        for (int column = 0; column < m_columns.GetSize(); ++column) {
            const CGridCell cell(column, row);
            const CString cellText = m_editing && cell == m_editCell ? GetEditorText() : GetCellText(cell);
            text += (column > 0 ? L"\t" : L"") + cellText;
        }
    }
    return text;
}

CString CVirtualGridCtrl::GetCellText(CGridCell) { return CString(); }
CString CVirtualGridCtrl::GetEditText(CGridCell cell) { return GetCellText(cell); }
void CVirtualGridCtrl::SetEditText(CGridCell, CString&) {}

int CVirtualGridCtrl::GetEditStyle(CGridCell cell)
{
    const CGridColumn* column = m_columns.GetAt(cell.x);
    return column != nullptr ? column->GetEditStyle() : CGridColumn::kEditPlain;
}

void CVirtualGridCtrl::GetEditList(CGridCell cell, CStringArray& items)
{
    items.RemoveAll();
    if (const CGridColumn* column = m_columns.GetAt(cell.x))
        items.Copy(column->GetPickList());
}

void CVirtualGridCtrl::GetCellColors(CGridCell cell, CDC* dc)
{
    if (dc == nullptr)
        return;
    dc->SetBkColor(cell.x >= 0 && cell.x < m_fixed.GetCount() ? RGB(192, 192, 192) : RGB(255, 255, 255));
    dc->SetTextColor(RGB(0, 0, 0));
}

void CVirtualGridCtrl::CellClick(CGridCell, UINT, int, int) {}

int CVirtualGridCtrl::GridKeyDown(UINT) { return 0; }

void CVirtualGridCtrl::MoveToNextCell()
{
    if (m_focused.x + 1 < m_columns.GetSize())
        SetCol(m_focused.x + 1);
    else if (m_focused.y + 1 < m_rowCount)
        SetCellFocused(CGridCell(m_fixed.GetCount(), m_focused.y + 1));
}

void CVirtualGridCtrl::MoveToNextRow()
{
    if (m_focused.y + 1 < m_rowCount)
        SetRow(m_focused.y + 1);
}

void CVirtualGridCtrl::FreeGridList()
{
    HideEdit();
    m_header.GetSections()->DeleteAll();
    while (m_columns.GetSize() > 0)
        m_columns.RemoveAt(0);
}

BOOL CVirtualGridCtrl::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && GridKeyDown(static_cast<UINT>(msg->wParam)) != 0)
        return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

void CVirtualGridCtrl::OnSize(UINT type, int cx, int cy) { CWnd::OnSize(type, cx, cy); }

void CVirtualGridCtrl::OnRButtonDown(UINT, CPoint point)
{
    const CGridCell cell = CellFromPoint(point.x, point.y);
    if (cell.x >= 0)
        SetCellFocused(cell);
    SetFocus();
}

void CVirtualGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    const HWND window = m_hWnd;
    SetFocus();
    const CGridCell cell = CellFromPoint(point.x, point.y);
    if (cell.x < 0)
        return;
    SetCellFocused(cell);
    if (::IsWindow(window))
        CellClick(cell, flags, point.x, point.y);
}

LRESULT CVirtualGridCtrl::OnKeyDownMessage(WPARAM key, LPARAM)
{
    switch (key) {
    case VK_UP:
        if (m_focused.y > 0)
            SetRow(m_focused.y - 1);
        return 0;
    case VK_DOWN:
        if (m_focused.y + 1 < m_rowCount)
            SetRow(m_focused.y + 1);
        return 0;
    case VK_LEFT:
        if (m_focused.x > 0)
            SetCol(m_focused.x - 1);
        return 0;
    case VK_RIGHT:
        if (m_focused.x + 1 < m_columns.GetSize())
            SetCol(m_focused.x + 1);
        return 0;
    case VK_RETURN:
        ApplyEdit();
        return 0;
    default:
        return 0;
    }
}

LRESULT CVirtualGridCtrl::OnCharMessage(WPARAM ch, LPARAM)
{
    if (ch < L' ' || m_editing || !IsCellEditable(m_focused))
        return 0;
    ShowEditor(CString());
    if (m_editor.m_hWnd != nullptr)
        m_editor.SendMessage(WM_CHAR, ch);
    return 0;
}

LRESULT CVirtualGridCtrl::OnGetText(WPARAM size, LPARAM buffer)
{
    const CString text = RenderAsText();
    if (buffer == 0 || size == 0)
        return 0;
    const int n = std::min(text.GetLength(), static_cast<int>(size) - 1);
    std::wmemcpy(reinterpret_cast<wchar_t*>(buffer), text.GetString(), static_cast<std::size_t>(n));
    reinterpret_cast<wchar_t*>(buffer)[n] = L'\0';
    return n;
}

LRESULT CVirtualGridCtrl::OnGetTextLength(WPARAM, LPARAM) { return RenderAsText().GetLength(); }

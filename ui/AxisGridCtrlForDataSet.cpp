#include "ui/AxisGridCtrlForDataSet.h"

#include "ui/AxisMessages.h"

#include "mfc/Exception.h"
#include "regex/QvRegex.h"
#include "win/Crt.h"

#include <pugixml.hpp>

#include <vector>

namespace {

constexpr wchar_t kDefaultColour[] = L"0xffffff";
constexpr int kDefaultHeight = 17;

CString attributeOf(const pugi::xml_node& node, const char* name)
{
    return CString::FromUtf8(node.attribute(name).value());
}

bool isNamed(const pugi::xml_node& node, const wchar_t* name)
{
    return CString::FromUtf8(node.name()).CompareNoCase(name) == 0;
}

// The element children; comments and processing instructions are skipped.
std::vector<pugi::xml_node> elementsOf(const pugi::xml_node& node)
{
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

int headerAlignment(const CString& text)
{
    if (text.CompareNoCase(L"left") == 0)
        return 0;
    return text.CompareNoCase(L"right") == 0 ? 1 : 2;
}

int cellAlignment(const CString& text)
{
    if (text.CompareNoCase(L"right") == 0)
        return 1;
    return text.CompareNoCase(L"CENTER") == 0 ? 2 : 0;
}

int isTrue(const CString& text) { return text.CompareNoCase(L"true") == 0 ? 1 : 0; }

// A height attribute: empty leaves the height (false), no number or 0 and below give 17.
bool readHeight(const CString& text, int& height)
{
    if (text.IsEmpty())
        return false;
    const int value = _wtoi(text.GetString());
    height = value > 0 ? value : kDefaultHeight;
    return true;
}

// The colour value of the characters after the first two; a character
// that is no hexadecimal digit counts 0.
COLORREF parseColour(const CString& text)
{
    COLORREF value = 0;
    for (int i = 2; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        int digit = 0;
        if (ch >= L'1' && ch <= L'9')
            digit = ch - L'0';
        else if (ch >= L'A' && ch <= L'F')
            digit = ch - L'A' + 10;
        else if (ch >= L'a' && ch <= L'f')
            digit = ch - L'a' + 10;
        value = value * 16 + static_cast<COLORREF>(digit);
    }
    return value;
}

CString itemOr(const CStringArray& items, int index, const CString& fallback)
{
    return index >= 0 && index < items.GetSize() ? items[index] : fallback;
}

} // namespace

struct CAxisGridCtrlForDataSet::SectionSettings {
    CString caption;
    CString headerAlignment;
    CString wordWrap;
    CString width;
    CString alignment;
    bool asColumn = true;
};

IMPLEMENT_DYNCREATE(CAxisGridCtrlForDataSet, CVirtualGridCtrl)

BEGIN_MESSAGE_MAP(CAxisGridCtrlForDataSet, CVirtualGridCtrl)
ON_WM_SIZE()
END_MESSAGE_MAP()

CAxisGridCtrlForDataSet::CAxisGridCtrlForDataSet() { GetHeader(); }

CAxisGridCtrlForDataSet::~CAxisGridCtrlForDataSet() = default;

int CAxisGridCtrlForDataSet::LoadGridStyleXml(const CString& face)
{
    FreeGridList();
    pugi::xml_document document;
    document.load_string(face.ToUtf8().c_str());
    const pugi::xml_node root = document.document_element();
    if (!root)
        return 1;
    for (const pugi::xml_node& child : elementsOf(root)) {
        if (isNamed(child, L"GridHeaderFace"))
            BuildHeader(child);
        else if (isNamed(child, L"GridStytle"))
            ApplyStyle(child);
    }
    return 1;
}

void CAxisGridCtrlForDataSet::BuildHeader(const pugi::xml_node& face)
{
    int section = 0;
    int column = 0;
    CGridHeaderSections* sections = GetHeader()->GetSections();
    for (const pugi::xml_node& node : elementsOf(face)) {
        SectionSettings settings;
        settings.caption = attributeOf(node, "Caption");
        settings.headerAlignment = attributeOf(node, "HeaderAlignment");
        settings.wordWrap = attributeOf(node, "WordWrap");
        if (elementsOf(node).empty()) {
            if (IsHidden(attributeOf(node, "ColumnName")))
                continue;
            AddFaceColumn(node);
            settings.width = attributeOf(node, "Width");
            settings.alignment = attributeOf(node, "Alignment");
            ApplySectionSettings(sections->GetSection(section), settings, column);
            ++column;
            ++section;
            continue;
        }
        bool anyShown = false;
        for (const pugi::xml_node& member : elementsOf(node))
            anyShown = anyShown || !IsHidden(attributeOf(member, "ColumnName"));
        if (!anyShown)
            continue;
        CGridHeaderSection* group = sections->Add();
        settings.asColumn = false;
        ApplySectionSettings(group, settings, -1);
        for (const pugi::xml_node& member : elementsOf(node)) {
            if (IsHidden(attributeOf(member, "ColumnName")))
                continue;
            AddFaceColumn(member);
            SectionSettings memberSettings;
            memberSettings.caption = attributeOf(member, "Caption");
            memberSettings.headerAlignment = settings.headerAlignment;
            memberSettings.wordWrap = attributeOf(member, "WordWrap");
            memberSettings.width = attributeOf(member, "Width");
            memberSettings.alignment = attributeOf(member, "Alignment");
            ApplySectionSettings(group->Add(), memberSettings, column);
            ++column;
        }
        ++section;
    }
    GetHeader()->SynchronizeSections(*GetColumns());
}

void CAxisGridCtrlForDataSet::AddFaceColumn(const pugi::xml_node& node)
{
    const CString name = attributeOf(node, "ColumnName");
    const CString colour = attributeOf(node, "ColumnColor");
    const CString enable = attributeOf(node, "Enable");
    m_columnColors.Add(colour.IsEmpty() ? CString(kDefaultColour) : colour);
    m_columnEditFlags.Add(enable.IsEmpty() ? CString(L"1") : enable);
    m_columnNames.Add(name);
    AddColumn(name, 64, 0);
}

void CAxisGridCtrlForDataSet::ApplySectionSettings(CGridHeaderSection* section, const SectionSettings& settings,
                                                   int column)
{
    if (section == nullptr)
        return;
    section->SetCaption(settings.caption);
    section->SetAlignment(headerAlignment(settings.headerAlignment));
    section->SetWordWrap(isTrue(settings.wordWrap));
    CGridColumn* gridColumn = settings.asColumn ? GetColumn(column) : nullptr;
    if (gridColumn == nullptr)
        return;
    gridColumn->SetAlignment(cellAlignment(settings.alignment));
    gridColumn->SetWidth(_wtoi(settings.width.GetString()));
    gridColumn->SetWordWrap(isTrue(settings.wordWrap));
}

void CAxisGridCtrlForDataSet::ApplyStyle(const pugi::xml_node& style)
{
    for (const pugi::xml_node& child : elementsOf(style)) {
        int height = 0;
        if (isNamed(child, L"HeaderStytle")) {
            if (readHeight(attributeOf(child, "Height"), height))
                GetHeader()->SetSectionHeight(height);
        } else if (isNamed(child, L"Rows")) {
            if (readHeight(attributeOf(child, "Height"), height))
                SetRowHeight(height);
        } else if (isNamed(child, L"FixedPart")) {
            const CString count = attributeOf(child, "count");
            if (!count.IsEmpty())
                GetFixed()->SetCount(_wtoi(count.GetString()));
            GetFixed()->SetFlat(isTrue(attributeOf(child, "Flat")));
            GetFixed()->SetGridColor(isTrue(attributeOf(child, "GridColor")));
        }
    }
}

bool CAxisGridCtrlForDataSet::IsHidden(const CString& columnName) const
{
    for (int i = 0; i < m_hiddenColumnNames.GetSize(); ++i) {
        if (m_hiddenColumnNames[i] == columnName)
            return true;
    }
    return false;
}

BOOL CAxisGridCtrlForDataSet::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && GridKeyDown(static_cast<UINT>(msg->wParam)) != 0)
        return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

CString CAxisGridCtrlForDataSet::DataSetText(CGridCell cell, bool checkField) const
{
    if (cell.x < 0 || cell.y < 0 || m_pBoundDataSet == nullptr || cell.y >= m_pBoundDataSet->GetRowCount() ||
        cell.x >= m_columnNames.GetSize()) {
        return CString();
    }
    const int field = m_pBoundDataSet->GetColNum(m_columnNames[cell.x]);
    if (checkField && field < 0)
        return CString();
    try {
        return m_pBoundDataSet->GetAsString(field, cell.y + 1, 0, 0);
    } catch (CInvalidArgException* e) {
        e->Delete();
        return CString();
    }
}

CString CAxisGridCtrlForDataSet::GetCellText(CGridCell cell) { return DataSetText(cell, true); }
CString CAxisGridCtrlForDataSet::GetEditText(CGridCell cell) { return DataSetText(cell, false); }
int CAxisGridCtrlForDataSet::GetEditStyle(CGridCell cell) { return CVirtualGridCtrl::GetEditStyle(cell); }

void CAxisGridCtrlForDataSet::GetEditList(CGridCell cell, CStringArray& items)
{
    CVirtualGridCtrl::GetEditList(cell, items);
}

LRESULT CAxisGridCtrlForDataSet::NotifyParent()
{
    return SendMessageW(::GetParent(m_hWnd), WM_NOTIFY, m_notify.hdr.idFrom, reinterpret_cast<LPARAM>(&m_notify));
}

void CAxisGridCtrlForDataSet::SetEditText(CGridCell cell, CString& text)
{
    if (cell.x < 0 || cell.y < 0 || !IsCellValid(cell, TRUE, TRUE))
        return;
    const HWND window = m_hWnd;
    const CGridColumn* column = GetColumn(cell.x);
    const int editable = cell.x >= GetFixed()->GetCount() && column != nullptr && column->GetTabStop() != 0;
    const auto fillRecord = [&](UINT code, const CString& cellText) {
        m_notify.hdr.hwndFrom = window;
        m_notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        m_notify.hdr.code = code;
        m_notify.column = cell.x;
        m_notify.row = cell.y;
        m_notify.text = cellText;
        m_notify.editable = editable;
    };
    fillRecord(GRIDN_BEFORESETTEXT, text);
    if (NotifyParent() == kRefuseCellText)
        return;
    text = m_notify.text;
    // The parent may have rebound, emptied or destroyed the table meanwhile.
    if (!::IsWindow(window) || m_pBoundDataSet == nullptr || cell.x >= m_columnNames.GetSize())
        return;
    const int field = m_pBoundDataSet->GetColNum(m_columnNames[cell.x]);
    if (cell.y + 1 == GetRowCount()) {
        SetRowCount(cell.y + 2);
        m_pBoundDataSet->InsertRow(0);
        SetRow(cell.y);
    }
    if (field >= 0 && cell.y < m_pBoundDataSet->GetRowCount())
        m_pBoundDataSet->SetAsString(field, cell.y + 1, text);
    fillRecord(GRIDN_AFTERSETTEXT, text);
    NotifyParent();
}

void CAxisGridCtrlForDataSet::GetCellColors(CGridCell cell, CDC* dc)
{
    CVirtualGridCtrl::GetCellColors(cell, dc);
    if (dc == nullptr || m_columnColors.GetSize() == 0 || cell.x < 0 || cell.x >= m_columnColors.GetSize())
        return;
    const CString colour = m_columnColors[cell.x];
    if (colour == kDefaultColour)
        return;
    dc->SetBkColor(parseColour(colour));
    dc->SetTextColor(IsCellFocused(cell) ? 0xFF0000 : 0);
}

void CAxisGridCtrlForDataSet::CellClick(CGridCell cell, UINT shift, int x, int y)
{
    CVirtualGridCtrl::CellClick(cell, shift, x, y);
    if (m_columnEditFlags.GetSize() == 0)
        return;
    SetAllowEdit(itemOr(m_columnEditFlags, cell.x, L"1") == L"0" ? 0 : 1);
}

void CAxisGridCtrlForDataSet::FreeGridList()
{
    CVirtualGridCtrl::FreeGridList();
    m_columnNames.RemoveAll();
    m_columnColors.RemoveAll();
    m_columnEditFlags.RemoveAll();
}

void CAxisGridCtrlForDataSet::SetListValue(const CString& pairs)
{
    m_listValues.RemoveAll();
    m_listTexts.RemoveAll();
    CStringArray parts;
    SplitString(pairs, parts, L';');
    for (int i = 0; i < parts.GetSize(); ++i) {
        CStringArray pair;
        SplitString(parts[i], pair, L'\\');
        m_listValues.Add(itemOr(pair, 1, CString()));
        m_listTexts.Add(itemOr(pair, 0, CString()));
    }
}

CString CAxisGridCtrlForDataSet::GetListValue(const CString& text)
{
    for (int i = 0; i < m_listTexts.GetSize(); ++i) {
        if (m_listTexts[i] == text)
            return itemOr(m_listValues, i, text);
    }
    return text;
}

void CAxisGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet)
{
    m_pBoundDataSet = dataSet;
    SetCol(0);
    SetRow(0);
    UpdateEdit(0);
    HideEdit();
    SetRowCount(0);
    SetRowCount(dataSet != nullptr ? dataSet->GetRowCount() + 1 : 1);
}

void CAxisGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet, const CStringArray& names,
                                         const CStringArray& captions, const CArray<int>& widths)
{
    m_columnNames.Copy(names);
    for (int i = 0; i < names.GetSize(); ++i)
        AddColumn(names[i], i < widths.GetSize() ? widths[i] : 64, 0);
    for (int j = 0; j < names.GetSize(); ++j) {
        if (CGridHeaderSection* section = GetHeader()->GetSections()->GetSection(j))
            section->SetCaption(itemOr(captions, j, CString()));
    }
    GetHeader()->SynchronizeSections(*GetColumns());
    SetDataSet(dataSet);
}

void CAxisGridCtrlForDataSet::MoveToNextCell()
{
    const int last = GetColumns()->GetSize() - 1;
    const int next = GetCol() + 1;
    if (next <= last) {
        if (next == last)
            SetCol(last - 1);
        SetCol(next);
    }
    SetFocus();
}

void CAxisGridCtrlForDataSet::MoveToNextRow()
{
    if (GetRow() + 1 < GetRowCount())
        SetRow(GetRow() + 1);
}

int CAxisGridCtrlForDataSet::GridKeyDown(UINT key)
{
    if (key == VK_TAB) {
        MoveToNextCell();
        return 1;
    }
    if (key == VK_RETURN) {
        MoveToNextRow();
        return 1;
    }
    return 0;
}

int CAxisGridCtrlForDataSet::SplitString(const CString& text, CStringArray& parts, wchar_t separator)
{
    parts.RemoveAll();
    int found = text.Find(separator);
    if (found < 0) {
        parts.Add(text);
        return 1;
    }
    int start = 0;
    int count = 0;
    while (found > 0) {
        parts.Add(text.Mid(start, found - start));
        start = found + 1;
        found = text.Find(separator, found + 2);
        ++count;
    }
    if (!text.IsEmpty() && start < text.GetLength()) {
        parts.Add(text.Mid(start));
        ++count;
    }
    return count;
}

NDataModelDataSet* CAxisGridCtrlForDataSet::GetBoundDataSet() { return m_pBoundDataSet; }

void CAxisGridCtrlForDataSet::SetHiddenColumns(const CStringArray& names) { m_hiddenColumnNames.Copy(names); }

int CAxisGridCtrlForDataSet::CheckCellValue(const CString& value, const CString& pattern)
{
    return CQvRegex::checkValue(pattern, value, qvboost::match_default);
}

void CAxisGridCtrlForDataSet::OnSize(UINT type, int cx, int cy)
{
    CVirtualGridCtrl::OnSize(type, cx, cy);
    HeaderChange();
}

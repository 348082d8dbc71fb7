#include "dataset/NDataModelDataSet.h"

#include "base/QvCommon.h"
#include "mfc/Exception.h"
#include "win/Crt.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <utility>

// The document text: <DataSet> holding one <Row> per row, each cell an
// attribute named by its column. Attributes keep tabs, CR and LF as
// character references, so every cell, nested documents included, comes back
// as it was written.
namespace {

constexpr char kRootName[] = "DataSet";
constexpr char kRowName[] = "Row";

// No end-of-line normalisation and no white-space conversion in attributes.
// A DOCTYPE, and text outside the root (a fragment keeps it), are parsed so
// that they can be refused.
constexpr unsigned int kParseFlags = pugi::parse_escapes | pugi::parse_doctype | pugi::parse_fragment;

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

bool isElement(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::string(node.name()) == name;
}

// The single root element of a well-formed dataset document, or a null node.
// The structure is fixed at two levels, which bounds the depth walked.
pugi::xml_node datasetRoot(const pugi::xml_document& doc)
{
    pugi::xml_node root;
    for (const pugi::xml_node& node : doc.children()) {
        if (!isElement(node, kRootName) || root)
            return pugi::xml_node();
        root = node;
    }
    for (const pugi::xml_node& row : root.children()) {
        if (!isElement(row, kRowName) || row.first_child())
            return pugi::xml_node();
    }
    return root;
}

// Both texts numbers: by value; else by text.
int compareCells(const CString& a, const CString& b)
{
    if (qvcommon::IsNumeric(a) && qvcommon::IsNumeric(b)) {
        const double x = _wtof(a.GetString());
        const double y = _wtof(b.GetString());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.Compare(b.GetString());
}

} // namespace

NDataModelDataSet::NDataModelDataSet() = default;

NDataModelDataSet::~NDataModelDataSet() = default;

int NDataModelDataSet::GetRowCount() const { return static_cast<int>(m_rows.size()); }

int NDataModelDataSet::InsertRow(int before)
{
    const std::vector<CString> empty(static_cast<std::size_t>(GetFieldCount()));
    if (before == 0 || before == GetRowCount() + 1) {
        m_rows.push_back(empty);
        m_states.push_back(kRowInserted);
        return GetRowCount();
    }
    if (before < 1 || before > GetRowCount())
        return -1;
    m_rows.insert(m_rows.begin() + (before - 1), empty);
    m_states.insert(m_states.begin() + (before - 1), kRowInserted);
    return before;
}

int NDataModelDataSet::DeleteRow(int row)
{
    if (row < 1 || row > GetRowCount())
        return 0;
    const std::size_t r = static_cast<std::size_t>(row - 1);
    if (m_states[r] == kRowRead)
        m_deleted.push_back(std::move(m_rows[r]));
    m_rows.erase(m_rows.begin() + (row - 1));
    m_states.erase(m_states.begin() + (row - 1));
    return 1;
}

CString NDataModelDataSet::GetAsString(const CString& field, int row, int buffer, int reserved) const
{
    return GetAsString(FindField(field), row, buffer, reserved);
}

CString NDataModelDataSet::GetAsString(int field, int row, int /*buffer*/, int /*reserved*/) const
{
    const std::size_t r = CheckedRow(row);
    return m_rows[r][CheckedField(field)];
}

int NDataModelDataSet::SetAsString(const CString& field, int row, const CString& text)
{
    return SetAsString(FindField(field), row, text);
}

int NDataModelDataSet::SetAsString(int field, int row, const CString& text)
{
    const std::size_t r = CheckedRow(row);
    m_rows[r][CheckedField(field)] = text;
    return 1;
}

int NDataModelDataSet::GetAsInteger(const CString& field, int row) const
{
    return _wtoi(GetAsString(field, row).GetString());
}

int NDataModelDataSet::SetAsInteger(const CString& field, int row, int value)
{
    return SetAsString(field, row, qvcommon::CStr(value));
}

void NDataModelDataSet::AddSortField(const CString& field, int ascending)
{
    const int number = FindField(field);
    if (number >= 0)
        m_sortFields.emplace_back(number, ascending == 1);
}

void NDataModelDataSet::Sort()
{
    const auto fields = m_sortFields;
    m_sortFields.clear();
    if (fields.empty())
        return;
    // Rows move with their states.
    std::vector<std::size_t> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this, &fields](std::size_t a, std::size_t b) {
        for (const auto& [field, ascending] : fields) {
            const auto f = static_cast<std::size_t>(field);
            const int cmp = compareCells(m_rows[a][f], m_rows[b][f]);
            if (cmp != 0)
                return ascending ? cmp < 0 : cmp > 0;
        }
        return false;
    });
    std::vector<std::vector<CString>> rows;
    std::vector<RowState> states;
    for (std::size_t i : order) {
        rows.push_back(std::move(m_rows[i]));
        states.push_back(m_states[i]);
    }
    m_rows = std::move(rows);
    m_states = std::move(states);
}

void NDataModelDataSet::SetFilter(const CString& filter) { m_filter = filter; }

void NDataModelDataSet::DoFilter()
{
    ResetFilter();
    const int equals = m_filter.Find(L'=');
    if (equals < 0)
        return;
    CString name = m_filter.Left(equals);
    const int field = FindField(name.Trim());
    if (field < 0)
        return;
    const CString value = m_filter.Mid(equals + 1);
    std::vector<std::vector<CString>> kept;
    std::vector<RowState> keptStates;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r][static_cast<std::size_t>(field)] == value) {
            kept.push_back(std::move(m_rows[r]));
            keptStates.push_back(m_states[r]);
        } else {
            m_filteredOut.push_back({r, std::move(m_rows[r]), m_states[r]});
        }
    }
    m_rows = std::move(kept);
    m_states = std::move(keptStates);
}

void NDataModelDataSet::ResetFilter()
{
    for (FilteredRow& row : m_filteredOut) {
        row.cells.resize(static_cast<std::size_t>(GetFieldCount()));
        const auto at = static_cast<std::ptrdiff_t>(std::min(row.at, m_rows.size()));
        m_rows.insert(m_rows.begin() + at, std::move(row.cells));
        m_states.insert(m_states.begin() + at, row.state);
    }
    m_filteredOut.clear();
}

void NDataModelDataSet::Reset()
{
    m_filteredOut.clear();
    m_rows.clear();
    AcceptChanges();
}

NDataModelDataSet::RowState NDataModelDataSet::GetRowState(int row) const { return m_states[CheckedRow(row)]; }

int NDataModelDataSet::GetDeletedRowCount() const { return static_cast<int>(m_deleted.size()); }

CString NDataModelDataSet::GetDeletedAsString(const CString& field, int index) const
{
    if (index < 0 || index >= GetDeletedRowCount())
        AfxThrowInvalidArgException();
    return m_deleted[static_cast<std::size_t>(index)][CheckedField(FindField(field))];
}

void NDataModelDataSet::AcceptChanges()
{
    m_states.assign(m_rows.size(), kRowRead);
    m_deleted.clear();
}

int NDataModelDataSet::SaveDataSetXMLBuf(CString& text) const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRootName);
    std::vector<std::string> names;
    for (int f = 0; f < GetFieldCount(); ++f)
        names.push_back(GetFieldName(f).ToUtf8());
    for (const std::vector<CString>& cells : m_rows) {
        pugi::xml_node row = root.append_child(kRowName);
        for (std::size_t f = 0; f < names.size(); ++f)
            row.append_attribute(names[f].c_str()).set_value(cells[f].ToUtf8().c_str());
    }
    StringWriter writer;
    doc.save(writer, "", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    text = CString::FromUtf8(writer.text);
    return 1;
}

int NDataModelDataSet::LoadDataSetXMLBuf(const CString& text, int /*flags*/)
{
    Reset();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.GetString(), static_cast<std::size_t>(text.GetLength()) * sizeof(wchar_t), kParseFlags,
                        pugi::encoding_wchar);
    if (!parsed)
        return 0;
    const pugi::xml_node root = datasetRoot(doc);
    if (!root)
        return 0;
    std::vector<std::vector<CString>> rows;
    for (const pugi::xml_node& row : root.children()) {
        std::vector<CString> cells(static_cast<std::size_t>(GetFieldCount()));
        for (const pugi::xml_attribute& cell : row.attributes()) {
            const int field = FindField(CString::FromUtf8(cell.name()));
            if (field >= 0)
                cells[static_cast<std::size_t>(field)] = CString::FromUtf8(cell.value());
        }
        rows.push_back(std::move(cells));
    }
    m_rows = std::move(rows);
    AcceptChanges();
    return 1;
}

void NDataModelDataSet::OnFieldAdded()
{
    for (std::vector<CString>& cells : m_rows)
        cells.resize(static_cast<std::size_t>(GetFieldCount()));
    for (std::vector<CString>& cells : m_deleted)
        cells.resize(static_cast<std::size_t>(GetFieldCount()));
}

std::size_t NDataModelDataSet::CheckedRow(int row) const
{
    if (row < 1 || row > GetRowCount())
        AfxThrowInvalidArgException();
    return static_cast<std::size_t>(row - 1);
}

std::size_t NDataModelDataSet::CheckedField(int field) const
{
    if (field < 0 || field >= GetFieldCount())
        AfxThrowInvalidArgException();
    return static_cast<std::size_t>(field);
}

#include "dataset/NDataModelDataSet.h"

#include "mfc/Exception.h"

#include <pugixml.hpp>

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
    void write(const void* data, size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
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

} // namespace

NDataModelDataSet::NDataModelDataSet() = default;

NDataModelDataSet::~NDataModelDataSet() = default;

int NDataModelDataSet::GetRowCount() const
{
    return static_cast<int>(m_rows.size());
}

int NDataModelDataSet::InsertRow(int before)
{
    const std::vector<CString> empty(static_cast<std::size_t>(GetFieldCount()));
    if (before == 0) {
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

void NDataModelDataSet::Reset()
{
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
    const pugi::xml_parse_result parsed = doc.load_buffer(
        text.GetString(), static_cast<std::size_t>(text.GetLength()) * sizeof(wchar_t), kParseFlags,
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

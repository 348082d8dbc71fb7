#include "project/AccessProject_AxisTable.h"

#include "project/ProjectDatabase.h"
#include "project/Project_AxisTable.h"
#include "project/SqlStatement.h"

#include "dataset/NDataModelDataSet.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

using Fields = CProject_AxisTable::CFieldInfo;

constexpr const char* kCreate =
    "CREATE TABLE AxisTable (id INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL, axisxml TEXT NOT NULL)";

// The id cell as an integer; nothing for a text that is no integer.
std::optional<int> idOf(const CString& text)
{
    const std::string digits = CString(text).Trim().ToUtf8();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

CAccessProject_AxisTable::CAccessProject_AxisTable() : m_db(CProjectDatabase::Current()) {}

CAccessProject_AxisTable::CAccessProject_AxisTable(CProjectDatabase& db) : m_db(db) {}

int CAccessProject_AxisTable::EnsureTable() { return m_db.EnsureTable("AxisTable", kCreate); }

NDataModelDataSet* CAccessProject_AxisTable::GetDataSet()
{
    if (EnsureTable() == 0)
        return nullptr;
    CSqlStatement query(m_db, "SELECT id, name, axisxml FROM AxisTable ORDER BY id");
    if (!query.IsValid())
        return nullptr;
    auto* dataset = new NDataModelDataSet();
    dataset->AddField(Fields::id, ftInteger, 0);
    dataset->AddField(Fields::name, ftString, 0);
    dataset->AddField(Fields::axisxml, ftString, 0);
    while (query.Step() == CSqlStatement::kRow) {
        const int row = dataset->InsertRow(0);
        CString id;
        id.Format(L"%d", query.ColumnInt(0));
        dataset->SetAsString(Fields::id, row, id);
        dataset->SetAsString(Fields::name, row, query.ColumnText(1));
        dataset->SetAsString(Fields::axisxml, row, query.ColumnText(2));
    }
    if (!query.Succeeded()) {
        delete dataset;
        return nullptr;
    }
    dataset->AcceptChanges();
    return dataset;
}

int CAccessProject_AxisTable::WriteChanges(const NDataModelDataSet& dataset)
{
    for (int i = 0; i < dataset.GetDeletedRowCount(); ++i) {
        const std::optional<int> id = idOf(dataset.GetDeletedAsString(Fields::id, i));
        if (!id)
            continue; // a row read always has an integer id; nothing stored under another
        CSqlStatement erase(m_db, "DELETE FROM AxisTable WHERE id = ?1");
        erase.Bind(1, *id);
        if (erase.Step() != CSqlStatement::kDone)
            return 0;
    }
    for (int row = 1; row <= dataset.GetRowCount(); ++row) {
        if (dataset.GetRowState(row) != NDataModelDataSet::kRowInserted)
            continue;
        const std::optional<int> id = idOf(dataset.GetAsString(Fields::id, row));
        if (!id)
            return 0;
        CSqlStatement insert(m_db, "INSERT INTO AxisTable (id, name, axisxml) VALUES (?1, ?2, ?3)");
        insert.Bind(1, *id);
        insert.Bind(2, dataset.GetAsString(Fields::name, row));
        insert.Bind(3, dataset.GetAsString(Fields::axisxml, row));
        if (insert.Step() != CSqlStatement::kDone)
            return 0;
    }
    return 1;
}

int CAccessProject_AxisTable::SaveDataSet(NDataModelDataSet* dataset)
{
    if (dataset == nullptr || dataset->FindField(Fields::id) < 0 || dataset->FindField(Fields::name) < 0 ||
        dataset->FindField(Fields::axisxml) < 0 || EnsureTable() == 0)
        return 0;
    if (m_db.Execute("SAVEPOINT save_axis_table") == 0)
        return 0;
    if (WriteChanges(*dataset) == 1 && m_db.Execute("RELEASE save_axis_table") == 1) {
        dataset->AcceptChanges();
        return 1;
    }
    m_db.Execute("ROLLBACK TO save_axis_table");
    m_db.Execute("RELEASE save_axis_table");
    return 0;
}

int CAccessProject_AxisTable::NewId(const NDataModelDataSet& dataset)
{
    int largest = 0;
    const int field = dataset.FindField(Fields::id);
    for (int row = 1; field >= 0 && row <= dataset.GetRowCount(); ++row) {
        if (const std::optional<int> id = idOf(dataset.GetAsString(field, row)))
            largest = std::max(largest, *id);
    }
    return largest + 1;
}

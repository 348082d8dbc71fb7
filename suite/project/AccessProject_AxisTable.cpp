#include "project/AccessProject_AxisTable.h"

#include "project/ProjectDatabase.h"
#include "project/Project_AxisTable.h"
#include "project/SqlStatement.h"

#include "dataset/NDataModelDataSet.h"

#include <algorithm>
#include <charconv>
#include <map>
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
    if (!query.IsValid()) {
        m_db.ReportFailure(L"cannot read the grid definitions");
        return nullptr;
    }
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
        m_db.ReportFailure(L"cannot read the grid definitions");
        return nullptr;
    }
    dataset->AcceptChanges();
    return dataset;
}

int CAccessProject_AxisTable::WriteChanges(const NDataModelDataSet& dataset, std::map<int, int>& renumbered)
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
        const CString text = dataset.GetAsString(Fields::id, row);
        std::optional<int> id = idOf(text);
        if (!id) {
            m_db.NoteFailure(L"the id \"" + text + L"\" is no integer");
            return 0;
        }
        if (const int stored = IsStored(*id); stored != 0) {
            // An id another session stored since the dataset was read gives
            // way to the next free one; one the dataset holds itself is a
            // conflict.
            if (stored < 0 || HoldsId(dataset, *id, row)) {
                if (stored > 0)
                    m_db.NoteFailure(L"the id " + text + L" is taken");
                return 0;
            }
            id = NextStoredId();
            if (!id)
                return 0;
            renumbered[row] = *id;
        }
        CSqlStatement insert(m_db, "INSERT INTO AxisTable (id, name, axisxml) VALUES (?1, ?2, ?3)");
        insert.Bind(1, *id);
        insert.Bind(2, dataset.GetAsString(Fields::name, row));
        insert.Bind(3, dataset.GetAsString(Fields::axisxml, row));
        if (insert.Step() != CSqlStatement::kDone)
            return 0;
    }
    return 1;
}

int CAccessProject_AxisTable::IsStored(int id)
{
    CSqlStatement query(m_db, "SELECT 1 FROM AxisTable WHERE id = ?1");
    query.Bind(1, id);
    const CSqlStatement::StepResult found = query.Step();
    return found == CSqlStatement::kRow ? 1 : found == CSqlStatement::kDone ? 0 : -1;
}

std::optional<int> CAccessProject_AxisTable::NextStoredId()
{
    CSqlStatement query(m_db, "SELECT coalesce(max(id), 0) + 1 FROM AxisTable");
    if (query.Step() != CSqlStatement::kRow)
        return std::nullopt;
    return query.ColumnInt(0);
}

bool CAccessProject_AxisTable::HoldsId(const NDataModelDataSet& dataset, int id, int exceptRow)
{
    for (int row = 1; row <= dataset.GetRowCount(); ++row) {
        if (row != exceptRow && idOf(dataset.GetAsString(Fields::id, row)) == id)
            return true;
    }
    return false;
}

int CAccessProject_AxisTable::SaveDataSet(NDataModelDataSet* dataset)
{
    if (dataset == nullptr || dataset->FindField(Fields::id) < 0 || dataset->FindField(Fields::name) < 0 ||
        dataset->FindField(Fields::axisxml) < 0 || EnsureTable() == 0)
        return 0;
    std::map<int, int> renumbered;
    if (m_db.Store(L"cannot store the grid definitions", [&] { return WriteChanges(*dataset, renumbered); }) == 0)
        return 0;
    for (const auto& [row, id] : renumbered)
        dataset->SetAsInteger(Fields::id, row, id);
    dataset->AcceptChanges();
    return 1;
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

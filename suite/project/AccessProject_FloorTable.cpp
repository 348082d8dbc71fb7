#include "project/AccessProject_FloorTable.h"

#include "project/ProjectDatabase.h"
#include "project/SqlStatement.h"

#include <filesystem>

namespace {

constexpr const char* kCreate =
    "CREATE TABLE Floor (id INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL, drawing TEXT NOT NULL)";

// A file name alone: no folder, no parent or current folder.
bool isBareFileName(const CString& fileName)
{
    const std::filesystem::path path(fileName.ToUtf8());
    return !fileName.IsEmpty() && path == path.filename() && path != "." && path != "..";
}

} // namespace

CAccessProject_FloorTable::CAccessProject_FloorTable() : m_db(CProjectDatabase::Current()) {}

CAccessProject_FloorTable::CAccessProject_FloorTable(CProjectDatabase& db) : m_db(db) {}

int CAccessProject_FloorTable::EnsureTable()
{
    return m_db.EnsureTable("Floor", kCreate, [this] { return Write(kFirstFloor, L"首层", L"1.dxf"); });
}

int CAccessProject_FloorTable::GetFloorIds(CArray<int>& ids)
{
    if (EnsureTable() == 0)
        return 0;
    CSqlStatement query(m_db, "SELECT id FROM Floor ORDER BY id");
    CArray<int> found;
    while (query.Step() == CSqlStatement::kRow)
        found.Add(query.ColumnInt(0));
    if (!query.Succeeded())
        return m_db.ReportFailure(L"cannot read its floors");
    ids = found;
    return 1;
}

int CAccessProject_FloorTable::ReadText(const char* sql, int floorId, CString& text)
{
    if (EnsureTable() == 0)
        return 0;
    CSqlStatement query(m_db, sql);
    query.Bind(1, floorId);
    const CSqlStatement::StepResult found = query.Step();
    if (found == CSqlStatement::kError)
        return m_db.ReportFailure(L"cannot read its floors");
    if (found == CSqlStatement::kDone)
        return 0;
    text = query.ColumnText(0);
    return 1;
}

int CAccessProject_FloorTable::GetFloorName(int floorId, CString& name)
{
    return ReadText("SELECT name FROM Floor WHERE id = ?1", floorId, name);
}

int CAccessProject_FloorTable::GetFloorDrawingPath(int floorId, CString& path)
{
    CString drawing;
    if (ReadText("SELECT drawing FROM Floor WHERE id = ?1", floorId, drawing) == 0)
        return 0;
    namespace fs = std::filesystem;
    const CString project = m_db.Path();
    std::error_code error;
    const fs::path folder =
        project.IsEmpty() ? fs::current_path(error) : fs::absolute(fs::path(project.ToUtf8()), error).parent_path();
    path = CString::FromUtf8((folder / drawing.ToUtf8()).string());
    return 1;
}

int CAccessProject_FloorTable::SetFloor(int floorId, const CString& name, const CString& fileName)
{
    if (!isBareFileName(fileName) || EnsureTable() == 0)
        return 0;
    return m_db.Store(L"cannot store the floor " + name, [&] { return Write(floorId, name, fileName); });
}

int CAccessProject_FloorTable::Write(int floorId, const CString& name, const CString& fileName)
{
    CSqlStatement upsert(m_db, "INSERT OR REPLACE INTO Floor (id, name, drawing) VALUES (?1, ?2, ?3)");
    upsert.Bind(1, floorId);
    upsert.Bind(2, name);
    upsert.Bind(3, fileName);
    return upsert.Step() == CSqlStatement::kDone ? 1 : 0;
}

#include "project/AccessProject_LayerInfoTable.h"

#include "project/ProjectDatabase.h"
#include "project/SqlStatement.h"

namespace {

constexpr const char* kCreate =
    "CREATE TABLE LayerInfo ("
    " code INTEGER NOT NULL, floor INTEGER NOT NULL, name TEXT NOT NULL, color INTEGER NOT NULL,"
    " lineweight INTEGER NOT NULL, linetype TEXT NOT NULL, plottable INTEGER NOT NULL,"
    " PRIMARY KEY (code, floor))";

constexpr int kAxisLayerCode = 1001;
constexpr int kLineWeightByLayer = -3;

} // namespace

CAccessProject_LayerInfoTable::CAccessProject_LayerInfoTable() : m_db(CProjectDatabase::Current()) {}

CAccessProject_LayerInfoTable::CAccessProject_LayerInfoTable(CProjectDatabase& db) : m_db(db) {}

int CAccessProject_LayerInfoTable::EnsureTable()
{
    return m_db.EnsureTable("LayerInfo", kCreate, [this] {
        return Write(kAxisLayerCode, L"QV_轴网", 1, kLineWeightByLayer, L"Continuous", 1, kWholeProject);
    });
}

int CAccessProject_LayerInfoTable::GetLayerInfo(int layerCode, CString& name, int& colorIndex, int& lineWeight,
                                                CString& lineType, int& plottable, int floorId)
{
    const auto failed = [&] {
        name.Empty();
        colorIndex = lineWeight = plottable = 0;
        lineType.Empty();
        return 0;
    };
    if (EnsureTable() == 0)
        return failed();
    CSqlStatement query(m_db, "SELECT name, color, lineweight, linetype, plottable FROM LayerInfo"
                              " WHERE code = ?1 AND (floor = ?2 OR floor = ?3)"
                              " ORDER BY floor = ?2 DESC LIMIT 1");
    query.Bind(1, layerCode);
    query.Bind(2, floorId);
    query.Bind(3, kWholeProject);
    const CSqlStatement::StepResult found = query.Step();
    if (found == CSqlStatement::kDone)
        return 0;
    if (found != CSqlStatement::kRow) {
        m_db.ReportFailure(L"cannot read the layer information");
        return failed();
    }
    name = query.ColumnText(0);
    colorIndex = query.ColumnInt(1);
    lineWeight = query.ColumnInt(2);
    lineType = query.ColumnText(3);
    plottable = query.ColumnInt(4);
    return 1;
}

int CAccessProject_LayerInfoTable::SetLayerInfo(int layerCode, const CString& name, int colorIndex, int lineWeight,
                                                const CString& lineType, int plottable, int floorId)
{
    if (EnsureTable() == 0)
        return 0;
    return m_db.Store(L"cannot store the layer information",
                      [&] { return Write(layerCode, name, colorIndex, lineWeight, lineType, plottable, floorId); });
}

int CAccessProject_LayerInfoTable::Write(int layerCode, const CString& name, int colorIndex, int lineWeight,
                                         const CString& lineType, int plottable, int floorId)
{
    CSqlStatement upsert(m_db,
                         "INSERT OR REPLACE INTO LayerInfo (code, floor, name, color, lineweight, linetype, plottable)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    upsert.Bind(1, layerCode);
    upsert.Bind(2, floorId);
    upsert.Bind(3, name);
    upsert.Bind(4, colorIndex);
    upsert.Bind(5, lineWeight);
    upsert.Bind(6, lineType);
    upsert.Bind(7, plottable);
    return upsert.Step() == CSqlStatement::kDone ? 1 : 0;
}

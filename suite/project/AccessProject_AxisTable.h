#pragma once
// The project's stored grid definitions: one row per grid with its id
// (integer), name and definition text, which is stored byte for byte.

#include "mfc/String.h"

#include <map>
#include <optional>

class CProjectDatabase;
class NDataModelDataSet;

class CAccessProject_AxisTable {
public:
    // Works on the current project.
    CAccessProject_AxisTable();
    explicit CAccessProject_AxisTable(CProjectDatabase& db);

    // The rows as a new dataset with the fields "id", "name" and "axisxml",
    // ordered by id as a number, all read; the caller deletes it. Null when
    // the table cannot be read.
    NDataModelDataSet* GetDataSet();
    // Writes the rows inserted since the dataset was read and deletes those
    // deleted since; cells edited in rows that were read are not written.
    // All or nothing: 0 leaves the stored rows as they were (an id that is
    // no integer or that another row of the dataset holds, a failed write;
    // reported). A new row whose id was stored by another session since the
    // read takes the next free id, in the dataset too. On success the
    // dataset's rows count as read.
    int SaveDataSet(NDataModelDataSet* dataset);
    // The id for a new row: one more than the largest id of the dataset, 1
    // for an empty one.
    static int NewId(const NDataModelDataSet& dataset);

private:
    int EnsureTable();
    // renumbered receives the rows whose id gave way, with their new ids.
    int WriteChanges(const NDataModelDataSet& dataset, std::map<int, int>& renumbered);
    // 1 when a row holds the id, 0 when none, -1 when that cannot be read.
    int IsStored(int id);
    std::optional<int> NextStoredId();
    static bool HoldsId(const NDataModelDataSet& dataset, int id, int exceptRow);

    CProjectDatabase& m_db;
};

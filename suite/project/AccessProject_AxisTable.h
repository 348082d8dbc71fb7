#pragma once
// The project's stored grid definitions: one row per grid with its id
// (integer), name and definition text, which is stored byte for byte.

#include "mfc/String.h"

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
    // no integer or is taken already, a failed write). On success the
    // dataset's rows count as read.
    int SaveDataSet(NDataModelDataSet* dataset);
    // The id for a new row: one more than the largest id of the dataset, 1
    // for an empty one.
    static int NewId(const NDataModelDataSet& dataset);

private:
    int EnsureTable();
    int WriteChanges(const NDataModelDataSet& dataset);

    CProjectDatabase& m_db;
};

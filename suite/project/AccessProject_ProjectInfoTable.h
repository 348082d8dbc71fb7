#pragma once
// The project's settings table: one text value per setting key.

#include "mfc/String.h"

class CProjectDatabase;

class CAccessProject_ProjectInfoTable {
public:
    // Works on the current project.
    CAccessProject_ProjectInfoTable();
    explicit CAccessProject_ProjectInfoTable(CProjectDatabase& db);

    // The colour of locked axis layers as decimal text ("8" in a new
    // project); 1 with the text, 0 with it untouched when none is stored.
    int GetColorOfAxis(CString& color);
    int SetColorOfAxis(const CString& color);
    // Nonzero once a floor of the project holds its first grid: read from
    // the recorded first-axis floor, not from the stored definitions. 1 as
    // well when the project cannot be read.
    int CheckProject_HasAxis();
    // Records the floor of the project's first grid; 1 on success.
    int SetProject_FirstAxisFloorID(int floorId);
    // The recorded first-axis floor, 0 while there is none.
    int GetProject_FirstAxisFloorID();

private:
    enum Lookup { kFound, kMissing, kFailed };

    int EnsureTable();
    // A failed read is reported.
    Lookup Read(const CString& key, CString& value);
    int Store(const wchar_t* what, const CString& key, const CString& value);
    int Write(const CString& key, const CString& value);

    CProjectDatabase& m_db;
};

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

private:
    int EnsureTable();
    int Read(const CString& key, CString& value);
    int Write(const CString& key, const CString& value);

    CProjectDatabase& m_db;
};

#pragma once
// The project's floors: each with its id, name and the drawing file that
// holds it, a file name beside the project file (in the working folder for
// a project that is no file). A new project has one floor, 1 "首层".

#include "mfc/Array.h"
#include "mfc/String.h"

class CProjectDatabase;

class CAccessProject_FloorTable {
public:
    static constexpr int kFirstFloor = 1;

    // Works on the current project.
    CAccessProject_FloorTable();
    explicit CAccessProject_FloorTable(CProjectDatabase& db);

    // The floor ids in ascending order replace ids; 1 on success.
    int GetFloorIds(CArray<int>& ids);
    // 1 with the name, 0 with it untouched for an unknown floor.
    int GetFloorName(int floorId, CString& name);
    // 1 with the full path of the floor's drawing, 0 for an unknown floor.
    int GetFloorDrawingPath(int floorId, CString& path);
    // Adds or replaces a floor; the file is a bare name ("2.dxf"), no
    // folder. 0 for a name with a folder part or an empty one.
    int SetFloor(int floorId, const CString& name, const CString& fileName);

private:
    int EnsureTable();
    // 1 with the first column of the floor's row of the query (?1 the floor).
    int ReadText(const char* sql, int floorId, CString& text);
    int Write(int floorId, const CString& name, const CString& fileName);

    CProjectDatabase& m_db;
};

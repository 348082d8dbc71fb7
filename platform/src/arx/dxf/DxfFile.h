#pragma once
// Saving and opening drawings as DXF files (what AcDbDatabase::dxfOut and
// dxfIn do). A file is ASCII DXF of the AutoCAD 2007 format (AC1021) in
// UTF-8; see DxfFileWriter and DxfFileReader for what it holds.
//
// Write replaces an existing file only once the whole drawing is written.
// Read replaces the database's contents with the file's; when the file
// cannot be read the database is left as it was and the message names the
// file and the line of the fault, the kind what is wrong. Warnings (what a
// read takes with a loss) go to the caller's list, else one line each to
// standard error.

#include "arx/dxf/DxfError.h"
#include "arx/rx/AcadErrorStatus.h"
#include "mfc/String.h"

#include <string>
#include <vector>

class AcDbDatabase;

class DxfFile {
public:
    static Acad::ErrorStatus Write(AcDbDatabase* database, const CString& path, CString* message = nullptr);
    struct ReadReport {
        DxfError::Kind kind = DxfError::Kind::kStructure; // of a refused file
        std::vector<CString> warnings;
    };

    static Acad::ErrorStatus Read(AcDbDatabase* database, const CString& path, CString* message = nullptr,
                                  ReadReport* report = nullptr);

    // The same on text in memory; name stands for the file in messages.
    static Acad::ErrorStatus WriteText(AcDbDatabase* database, std::string& text, CString* message = nullptr);
    static Acad::ErrorStatus ReadText(AcDbDatabase* database, std::string text, const CString& name,
                                      CString* message = nullptr, ReadReport* report = nullptr);
};

// drawgrid: draws the grid of each ".axis" file through the module's grid
// drawer into a drawing of its own and saves it as DXF in the output folder,
// under the file's name with the extension ".dxf".
//
//     drawgrid OUTPUT_FOLDER FILE.axis [FILE.axis ...]
//
// Prints one line per drawing: where it is and what it holds. Exits with 1
// when a file cannot be read or drawn, or a drawing cannot be saved.

#include "drawing/QVAxis.h"
#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "hooks/CommandLine.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "mfc/String.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void printLine(const CString& line)
{
    std::fputs((line + L"\n").ToUtf8().c_str(), stdout);
}

void printError(const CString& line)
{
    std::fputs((L"drawgrid: " + line + L"\n").ToUtf8().c_str(), stderr);
}

std::unique_ptr<CAxisXML> readDefinition(const CString& path)
{
    CString text;
    if (CAxisXMLFile::Read(path, text) == 0)
        return nullptr;
    std::unique_ptr<CAxisXML> definition;
    if (CAxisXML().GetTypeOf(text) == CAxisXML::AXISTYPE_ARC)
        definition = std::make_unique<CAxisXML_Arc>();
    else
        definition = std::make_unique<CAxisXML_Line>();
    definition->LoadFromXML(text);
    return definition;
}

// "12 on QV_轴网, 84 on QV_轴网dim"
CString describe(const AcDbObjectIdArray& ids)
{
    std::map<std::wstring, int> perLayer;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        ++perLayer[entity->layer().str()];
        entity->close();
    }
    CString text;
    for (const auto& [layer, count] : perLayer) {
        if (!text.IsEmpty())
            text += L", ";
        text.AppendFormat(L"%d on %s", count, layer.c_str());
    }
    return text;
}

bool saveDxf(AcDbDatabase* db, const fs::path& target)
{
    return db->dxfOut(CString::FromUtf8(target.string()).GetString()) == Acad::eOk;
}

int drawOne(const fs::path& axisFile, const fs::path& outputFolder)
{
    const CString source = CString::FromUtf8(axisFile.string());
    std::unique_ptr<CAxisXML> definition = readDefinition(source);
    if (!definition) {
        printError(source + L": cannot be read");
        return 0;
    }
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    CQVAxis drawer(definition.get());
    AcDbObjectIdArray ids;
    const int drawn = drawer.DrawGrid(ids, 1);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    if (drawn != 1) {
        printError(source + L": the grid could not be drawn");
        return 0;
    }
    const fs::path target = outputFolder / axisFile.stem().concat(".dxf");
    const CString targetText = CString::FromUtf8(target.string());
    if (!saveDxf(&db, target)) {
        printError(targetText + L": cannot be written");
        return 0;
    }
    CString line;
    line.Format(L"%s: %s grid of %d entities (%s) -> %s", source.GetString(),
                definition->TypeOf() == CAxisXML::AXISTYPE_ARC ? L"arc" : L"straight", ids.length(),
                describe(ids).GetString(), targetText.GetString());
    printLine(line);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: drawgrid OUTPUT_FOLDER FILE.axis [FILE.axis ...]\n", stderr);
        return 2;
    }
    CommandLine::SetEcho(false);
    const fs::path outputFolder(argv[1]);
    std::error_code error;
    fs::create_directories(outputFolder, error);
    if (error) {
        printError(CString::FromUtf8(argv[1]) + L": cannot be made");
        return 1;
    }
    int failed = 0;
    for (int i = 2; i < argc; ++i)
        failed += drawOne(argv[i], outputFolder) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}

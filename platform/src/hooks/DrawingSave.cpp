#include "hooks/DrawingSave.h"

#include "arx/dxf/DxfFile.h"
#include "win/FileReplacement.h"

bool DrawingSave::Save(AcDbDatabase* database, const CString& drawing, const CString& beside,
                       std::string_view besideText, CString& error)
{
    std::string text;
    if (DxfFile::WriteText(database, text, &error) != Acad::eOk) {
        error = drawing + L": " + error;
        return false;
    }
    CFileReplacement besideFile(beside);
    CFileReplacement drawingFile(drawing);
    const bool saved =
        besideFile.Write(besideText) && drawingFile.Write(text) && besideFile.Commit() && drawingFile.Commit();
    if (!saved)
        error = !besideFile.Error().IsEmpty() ? besideFile.Error() : drawingFile.Error();
    return saved;
}

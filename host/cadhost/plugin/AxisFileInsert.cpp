// The host plug-in behind AXISFILE: loaded after the module, it binds to the
// module's grid definitions and facade at load time, so that the host
// itself never links the module.

#include "AxisFileCheck.h"

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "query/AxisExport.h"

#include <memory>

namespace {

int refuse(CString* reason, const CString& why)
{
    if (reason != nullptr)
        *reason = why;
    return -1;
}

} // namespace

// 1 when the grid of the ".axis" file was inserted at the point; -1 with
// the reason when the file cannot be read, is no definition or has values
// that cannot be drawn; 0 with the reason when the facade drew nothing.
// After an insert the axis layers are locked in the project's axis colour,
// as after any edit.
extern "C" int cadhostInsertAxisFile(const wchar_t* path, const double insertion[3], CString* reason)
{
    if (path == nullptr)
        return refuse(reason, L"cannot be read (no file name)");
    CString text;
    CString error;
    if (CAxisXMLFile::Read(path, text, &error) == 0)
        return refuse(reason, L"cannot be read (" + error + L")");
    const CString loadFailure = AxisFileCheck::LoadFailure(text);
    if (!loadFailure.IsEmpty())
        return refuse(reason, L"is no grid definition: " + loadFailure);
    const std::unique_ptr<CAxisXML> definition = CAxisXMLFile::LoadDefinition(text);
    const CString valueFailure = AxisFileCheck::ValueFailure(text, *definition);
    if (!valueFailure.IsEmpty())
        return refuse(reason, valueFailure);
    CAxisExport facade;
    AcDbObjectIdArray before;
    facade.GetAllAxisLine(before);
    const int drawn = facade.CreateAxis(definition.get(), AcGePoint3d(insertion[0], insertion[1], insertion[2]));
    if (drawn == 1)
        CAxisExport::LockAxis(1);
    AcDbObjectIdArray after;
    facade.GetAllAxisLine(after);
    if (drawn == 1 && after.length() > before.length())
        return 1;
    if (reason != nullptr)
        *reason = L"draws no axis line";
    return 0;
}

// The host plug-in behind AXISFILE: loaded after the module, it binds to the
// module's grid definitions and facade at load time, so that the host
// itself never links the module.

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"
#include "query/AxisExport.h"

#include <memory>

// 1 when the grid of the ".axis" file was inserted at the point, 0 when the
// facade drew nothing, -1 when the file cannot be read.
extern "C" int cadhostInsertAxisFile(const wchar_t* path, const double insertion[3])
{
    CString text;
    if (path == nullptr || CAxisXMLFile::Read(path, text) == 0)
        return -1;
    std::unique_ptr<CAxisXML> definition;
    if (CAxisXML().GetTypeOf(text) == CAxisXML::AXISTYPE_ARC)
        definition = std::make_unique<CAxisXML_Arc>();
    else
        definition = std::make_unique<CAxisXML_Line>();
    definition->LoadFromXML(text);
    CAxisExport facade;
    return facade.CreateAxis(definition.get(), AcGePoint3d(insertion[0], insertion[1], insertion[2]));
}

// The host plug-in behind AXISFILE: loaded after the module, it binds to the
// module's grid definitions and facade at load time, so that the host
// itself never links the module.

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "query/AxisExport.h"

#include <memory>

// 1 when the grid of the ".axis" file was inserted at the point, 0 when the
// facade drew nothing, -1 when the file cannot be read. After an insert the
// axis layers are locked in the project's axis colour, as after any edit.
extern "C" int cadhostInsertAxisFile(const wchar_t* path, const double insertion[3])
{
    if (path == nullptr)
        return -1;
    const std::unique_ptr<CAxisXML> definition = CAxisXMLFile::ReadDefinition(path);
    if (definition == nullptr)
        return -1;
    CAxisExport facade;
    const int inserted = facade.CreateAxis(definition.get(), AcGePoint3d(insertion[0], insertion[1], insertion[2]));
    if (inserted == 1)
        CAxisExport::LockAxis(1);
    return inserted;
}

// The ".axis" file decoder and both definition kinds: every accessor of
// whatever loads, and the save-reload-save property.

#include "support/AxisMutator.h"
#include "support/AxisQueries.h"
#include "support/FuzzCheck.h"
#include "support/FuzzMutate.h"

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzQuiet();
    const CString text = CAxisXMLFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    CAxisXML().GetTypeOf(text);
    CAxisXML_Line straight;
    straight.LoadFromXML(text);
    AskEverything(straight);
    CheckSavesStably(straight);
    CAxisXML_Arc arc;
    arc.LoadFromXML(text);
    AskEverything(arc);
    CheckSavesStably(arc);
    FuzzQuiet();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return FuzzMutateWith<AxisMutator>(data, size, maxSize, seed);
}

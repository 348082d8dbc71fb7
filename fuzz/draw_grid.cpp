// A grid definition through the generators and CQVAxis::DrawGrid into a
// fresh drawing, which must then save. Counts are bounded well below the
// generators' caps, so that each input stays quick.

#include "support/AxisMutator.h"
#include "support/FuzzCheck.h"
#include "support/FuzzMutate.h"

#include "drawing/QVAxis.h"
#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "project/ProjectDatabase.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/dxf/DxfFile.h"

#include <memory>
#include <string_view>

namespace {

constexpr long long kMaxAxes = 200;

long long axesOf(CAxisXML& grid, std::initializer_list<CAxisXML::PAGE> pages)
{
    long long axes = 0;
    for (CAxisXML::PAGE page : pages) {
        for (int row = 0; row < grid.GetGridRowCount(page); ++row) {
            const int count = grid.GetGridValueAsInteger(page, row, L"num");
            axes += count > 0 ? count : 1;
        }
    }
    return axes;
}

std::unique_ptr<CAxisXML> definitionOf(const CString& text)
{
    if (CAxisXML().GetTypeOf(text) == CAxisXML::AXISTYPE_ARC) {
        auto arc = std::make_unique<CAxisXML_Arc>();
        arc->LoadFromXML(text);
        if (axesOf(*arc, {CAxisXML::PAGE_YXJ, CAxisXML::PAGE_RADIUSJS}) > kMaxAxes)
            return nullptr;
        return arc;
    }
    auto straight = std::make_unique<CAxisXML_Line>();
    straight->LoadFromXML(text);
    if (axesOf(*straight, {CAxisXML::PAGE_XKJ, CAxisXML::PAGE_ZJS, CAxisXML::PAGE_SKJ, CAxisXML::PAGE_YJS}) > kMaxAxes)
        return nullptr;
    return straight;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzQuiet();
    const CString text = CAxisXMLFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<CAxisXML> definition = definitionOf(text);
    if (definition == nullptr)
        return -1; // not kept in the corpus
    CProjectDatabase::OpenInMemory();
    acDocManager->closeAllDocuments();
    FuzzCheck(acDocManager->appContextNewDocument(nullptr) == Acad::eOk, "a new drawing opens");
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    CQVAxis drawer(definition.get());
    AcDbObjectIdArray drawn;
    drawer.DrawGrid(drawn, 1);
    std::string saved;
    CString message;
    FuzzCheck(DxfFile::WriteText(db, saved, &message) == Acad::eOk, "a drawn grid saves", message);
    acDocManager->closeAllDocuments();
    FuzzQuiet();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return FuzzMutateWith<AxisMutator>(data, size, maxSize, seed);
}

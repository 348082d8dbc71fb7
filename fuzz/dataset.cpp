// The dataset documents: the outer definition document and a page document
// load any text, answer every cell, and save a text that loads back to the
// same cells and saves the same text again.

#include "support/AxisMutator.h"
#include "support/FuzzCheck.h"
#include "support/FuzzMutate.h"

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/DataSet_Axis.h"

#include <string_view>

namespace {

CString cellsOf(const NDataModelDataSet& doc)
{
    CString all;
    for (int row = 1; row <= doc.GetRowCount(); ++row) {
        for (int field = 0; field < doc.GetFieldCount(); ++field) {
            all += doc.GetAsString(field, row) + L"\x1F";
            doc.GetAsString(doc.GetFieldName(field), row);
        }
        all += L"\x1E";
    }
    return all;
}

template <class Document>
void roundTrip(const CString& text)
{
    Document doc;
    doc.InitFieldStr();
    const int loaded = doc.LoadDataSetXMLBuf(text, 0);
    FuzzCheck(loaded == 1 || doc.GetRowCount() == 0, "a text that does not load leaves no rows");
    const CString cells = cellsOf(doc);
    CString once;
    doc.SaveDataSetXMLBuf(once);
    Document back;
    back.InitFieldStr();
    FuzzCheck(back.LoadDataSetXMLBuf(once, 0) == 1, "a saved document loads", once);
    FuzzCheck(cellsOf(back) == cells, "a saved document loads back the same cells", once);
    CString twice;
    back.SaveDataSetXMLBuf(twice);
    FuzzCheck(twice == once, "a document loaded back saves the same text", once);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzQuiet();
    const CString text = CAxisXMLFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    roundTrip<CAxisXML::CDataSet_AxisXML>(text);
    roundTrip<CDataSet_Axis>(text);
    FuzzQuiet();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return FuzzMutateWith<AxisMutator>(data, size, maxSize, seed);
}

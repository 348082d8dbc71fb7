#include "support/AxisQueries.h"

#include "support/FuzzCheck.h"

#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

namespace {

void askPage(CAxisXML& grid, CAxisXML::PAGE page)
{
    for (int row = 0; row < grid.GetGridRowCount(page); ++row) {
        for (const wchar_t* column : {L"xh", L"axisjj", L"num", L"qsaxis", L"zzaxis", L"angle", L"radiusjs"}) {
            grid.GetGridValueAsInteger(page, row, column);
            grid.GetGridValueAsFloat(page, row, column);
            grid.GetGridValueAsString(page, row, column);
        }
    }
    grid.GetMinLength(page);
}

template <class Definition>
void checkStable(Definition& grid)
{
    CString once;
    grid.SaveToXML(once);
    Definition again;
    again.LoadFromXML(once);
    CString twice;
    again.SaveToXML(twice);
    FuzzCheck(twice == once, "a saved definition reloads and saves the same text", once + L"\n----\n" + twice);
}

} // namespace

void AskEverything(CAxisXML_Line& grid)
{
    for (int p = CAxisXML::PAGE_XKJ; p <= CAxisXML::PAGE_YJS; ++p) {
        const auto page = static_cast<CAxisXML::PAGE>(p);
        askPage(grid, page);
        grid.GetLengthOfJSOrKJ(page);
        CString first;
        CString last;
        grid.GetAxisNumofKJOrJS(page, first, last);
    }
    CString first;
    CString last;
    grid.GetAxisNumofKJ(first, last);
    grid.GetAxisNumofJS(first, last);
    grid.GetMaxLengthOfKJ();
    grid.GetMaxLengthOfJS();
    grid.GetAxisAngle();
    grid.GetRotateAngle();
    grid.GetOriginAt();
    grid.GetAutoZH();
    grid.TypeOf();
}

void AskEverything(CAxisXML_Arc& grid)
{
    for (auto page : {CAxisXML::PAGE_YXJ, CAxisXML::PAGE_RADIUSJS})
        askPage(grid, page);
    grid.GetMaxLengthOfYXJ();
    grid.GetMaxLengthOfJS();
    grid.GetMinRadius();
    grid.GetRotateAngle();
    grid.GetAlignStyle();
    grid.TypeOf();
}

void CheckSavesStably(CAxisXML_Line& grid) { checkStable(grid); }

void CheckSavesStably(CAxisXML_Arc& grid) { checkStable(grid); }

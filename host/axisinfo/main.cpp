// axisinfo: loads each ".axis" file named on the command line and prints what
// its grid definition answers. Exits with 1 when a file cannot be read or
// holds no definition.

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "hooks/CommandLine.h"
#include "mfc/String.h"

#include <cstdarg>
#include <cstdio>

namespace {

void print(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    CString line;
    line.FormatV(format, args);
    va_end(args);
    std::fputs(line.ToUtf8().c_str(), stdout);
}

const wchar_t* shown(int flag) { return flag != 0 ? L"shown" : L"hidden"; }

struct StraightSide {
    CAxisXML::PAGE page;
    const wchar_t* name;
    int (CAxisXML_Line::*isShown)() const;
};

void printStraightSide(CAxisXML_Line& grid, const StraightSide& side)
{
    const int rows = grid.GetGridRowCount(side.page);
    CString first;
    CString last;
    grid.GetAxisNumofKJOrJS(side.page, first, last);
    print(L"  %s: %d rows%s, length %.2f, smallest spacing %.2f, numbers %s ~ %s, dimensions %s\n", side.name, rows,
          rows == 0 ? L" (the opposite side's length and numbers)" : L"", grid.GetLengthOfJSOrKJ(side.page),
          grid.GetMinLength(side.page), first.GetString(), last.GetString(), shown((grid.*side.isShown)()));
}

void printStraight(const CString& text)
{
    CAxisXML_Line grid;
    grid.LoadFromXML(text);
    print(L"  kind: 0 直线轴网 (straight grid)\n");
    print(L"  axis angle %.2f, rotate angle %.2f, insertion corner %d, numbering flags %d\n",
          static_cast<double>(grid.GetAxisAngle()), static_cast<double>(grid.GetRotateAngle()), grid.GetOriginAt(),
          grid.GetAutoZH());
    const StraightSide sides[] = {
        {CAxisXML::PAGE_XKJ, L"lower bays 下开间", &CAxisXML_Line::IsXKJShow},
        {CAxisXML::PAGE_ZJS, L"left depths 左进深", &CAxisXML_Line::IsZJSShow},
        {CAxisXML::PAGE_SKJ, L"upper bays 上开间", &CAxisXML_Line::IsSKJShow},
        {CAxisXML::PAGE_YJS, L"right depths 右进深", &CAxisXML_Line::IsYJSShow},
    };
    for (const StraightSide& side : sides)
        printStraightSide(grid, side);
    CString first;
    CString last;
    grid.GetAxisNumofKJ(first, last);
    print(L"  bays: longest %.2f, numbers %s ~ %s\n", grid.GetMaxLengthOfKJ(), first.GetString(), last.GetString());
    first.Empty();
    last.Empty();
    grid.GetAxisNumofJS(first, last);
    print(L"  depths: longest %.2f, numbers %s ~ %s\n", grid.GetMaxLengthOfJS(), first.GetString(), last.GetString());
}

void printArcPage(CAxisXML_Arc& grid, CAxisXML::PAGE page, const wchar_t* name, int total, int isShown)
{
    const int rows = grid.GetGridRowCount(page);
    CString first;
    CString last;
    if (rows > 0) {
        first = grid.GetGridValueAsString(page, 0, L"qsaxis");
        last = grid.GetGridValueAsString(page, rows - 1, L"zzaxis");
    }
    print(L"  %s: %d rows, total %d, smallest spacing %.2f, numbers %s ~ %s, dimensions %s\n", name, rows, total,
          grid.GetMinLength(page), first.GetString(), last.GetString(), shown(isShown));
}

void printArc(const CString& text)
{
    CAxisXML_Arc grid;
    grid.LoadFromXML(text);
    print(L"  kind: 1 弧形轴网 (arc grid)\n");
    print(L"  rotate angle %.2f, insertion point %d, numbering flags %d, start radius %.3f, alignment %d, "
          L"radial-depth dimensions at %s\n",
          static_cast<double>(grid.GetRotateAngle()), grid.GetOriginAt(), grid.GetAutoZH(),
          static_cast<double>(grid.GetMinRadius()), grid.GetAlignStyle(), grid.GetJSBZAt() == 1 ? L"end" : L"start");
    printArcPage(grid, CAxisXML::PAGE_YXJ, L"central angles 圆心角", grid.GetMaxLengthOfYXJ(), grid.IsYXJShow());
    printArcPage(grid, CAxisXML::PAGE_RADIUSJS, L"radial depths 进深", grid.GetMaxLengthOfJS(), grid.IsRadiusJSShow());
}

bool hasRows(const CString& text)
{
    CAxisXML::CDataSet_AxisXML doc;
    doc.InitFieldStr();
    doc.LoadDataSetXMLBuf(text, 0);
    return doc.GetRowCount() > 0;
}

bool report(const CString& path)
{
    print(L"%s\n", path.GetString());
    CString text;
    CString why;
    if (CAxisXMLFile::Read(path, text, &why) == 0) {
        print(L"  cannot be read: %s\n", why.GetString());
        return false;
    }
    if (!hasRows(text)) {
        print(L"  holds no grid definition\n");
        return false;
    }
    const CAxisXML::AXISTYPE type = CAxisXML().GetTypeOf(text);
    switch (type) {
    case CAxisXML::AXISTYPE_LINE:
        printStraight(text);
        return true;
    case CAxisXML::AXISTYPE_ARC:
        printArc(text);
        return true;
    default:
        print(L"  kind %d is no grid kind\n", static_cast<int>(type));
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: axisinfo FILE.axis...\n", stderr);
        return 2;
    }
    CommandLine::SetEcho(true);
    bool ok = true;
    for (int i = 1; i < argc; ++i)
        ok = report(CString::FromUtf8(argv[i])) && ok;
    return ok ? 0 : 1;
}

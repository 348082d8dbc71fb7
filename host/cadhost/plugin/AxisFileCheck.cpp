#include "AxisFileCheck.h"

#include <pugixml.hpp>

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

// The whole text, blanks around it aside, as a finite number.
bool isFiniteNumber(const CString& text, double& value)
{
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    value = std::wcstod(begin, &end);
    if (end == begin)
        return false;
    while (std::iswspace(static_cast<wint_t>(*end)) != 0)
        ++end;
    return *end == L'\0' && std::isfinite(value);
}

bool isSpanCount(const CString& text)
{
    double value = 0.0;
    return isFiniteNumber(text, value) && value == std::floor(value) && value >= 1.0 &&
           value <= AxisFileCheck::kMaxSpanCount;
}

const wchar_t* pageName(CAxisXML::PAGE page)
{
    static const wchar_t* const names[] = {L"lower bays",   L"left depths",    L"upper bays",
                                           L"right depths", L"central angles", L"radial depths"};
    return names[page];
}

CString quoted(const CString& text) { return L"\"" + text + L"\""; }

// What a page's value column holds, as the messages name it.
CString valueName(const wchar_t* column)
{
    const CString name(column);
    if (name == L"angle")
        return L"central angle";
    return name == L"radiusjs" ? L"radial depth" : L"spacing";
}

} // namespace

CString AxisFileCheck::LoadFailure(const CString& text)
{
    CString blank = text;
    if (blank.Trim().IsEmpty())
        return L"the file is empty";
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text.GetString(), static_cast<std::size_t>(text.GetLength()) * sizeof(wchar_t),
                        pugi::parse_default, pugi::encoding_wchar);
    if (!parsed) {
        CString reason;
        reason.Format(L"it is no XML (%hs at character %lld)", parsed.description(),
                      static_cast<long long>(parsed.offset / static_cast<std::ptrdiff_t>(sizeof(wchar_t))));
        return reason;
    }
    CAxisXML::CDataSet_AxisXML rows;
    rows.InitFieldStr();
    if (rows.LoadDataSetXMLBuf(text, 0) != 1 || rows.GetRowCount() == 0)
        return L"it holds no setting rows";
    return CString();
}

CString AxisFileCheck::ValueFailure(const CString& text, CAxisXML& definition)
{
    CAxisXML::CDataSet_AxisXML rows;
    rows.InitFieldStr();
    rows.LoadDataSetXMLBuf(text, 0);
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString name = rows.GetAsString(L"name", row);
        const CString value = rows.GetAsString(L"value1", row);
        double number = 0.0;
        const bool setting = name.CompareNoCase(L"AxisAngle") == 0 || name.CompareNoCase(L"RotateAngle") == 0 ||
                             name.CompareNoCase(L"MinRadius") == 0;
        if (setting && !isFiniteNumber(value, number))
            return L"has " + quoted(value) + L" for " + name + L", which is no finite number";
    }
    const bool arc = definition.TypeOf() == CAxisXML::AXISTYPE_ARC;
    const struct {
        CAxisXML::PAGE page;
        const wchar_t* column;
    } pages[] = {{CAxisXML::PAGE_XKJ, L"axisjj"}, {CAxisXML::PAGE_ZJS, L"axisjj"},
                 {CAxisXML::PAGE_SKJ, L"axisjj"}, {CAxisXML::PAGE_YJS, L"axisjj"},
                 {CAxisXML::PAGE_YXJ, L"angle"},  {CAxisXML::PAGE_RADIUSJS, L"radiusjs"}};
    for (const auto& page : pages) {
        if ((page.page >= CAxisXML::PAGE_YXJ) != arc)
            continue;
        const CString failure = PageFailure(definition, page.page, page.column);
        if (!failure.IsEmpty())
            return failure;
    }
    return CString();
}

CString AxisFileCheck::PageFailure(CAxisXML& definition, CAxisXML::PAGE page, const wchar_t* column)
{
    const int count = definition.GetGridRowCount(page);
    for (int row = 0; row < count; ++row) {
        CString where;
        where.Format(L" in row %d of the %s", row + 1, pageName(page));
        const CString value = definition.GetGridValueAsString(page, row, column);
        double number = 0.0;
        if (!isFiniteNumber(value, number))
            return L"has the " + valueName(column) + L" " + quoted(value) + where + L", which is no finite number";
        const CString spans = definition.GetGridValueAsString(page, row, L"num");
        if (!isSpanCount(spans)) {
            CString limit;
            limit.Format(L", which is not a span count from 1 to %d", kMaxSpanCount);
            return L"has the span count " + quoted(spans) + where + limit;
        }
    }
    return CString();
}

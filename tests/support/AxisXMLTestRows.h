#pragma once
// Page texts and the example definitions shared by the grid definition tests.

#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"
#include "grid/DataSet_Axis.h"

#include "hooks/CommandLine.h"
#include "logicdata/UIFunction.h"
#include "mfc/String.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace axistest {

// One page row as the design dialog fills it.
struct PageRow {
    const wchar_t* spacing; // "axisjj", "angle" or "radiusjs" by the page's kind
    const wchar_t* num;
    const wchar_t* first;
    const wchar_t* last;
};

enum class Spacing { Bay, Angle, RadialDepth };

inline const wchar_t* spacingColumn(Spacing kind)
{
    return kind == Spacing::Bay ? L"axisjj" : kind == Spacing::Angle ? L"angle" : L"radiusjs";
}

inline void fillPage(CDataSet_Axis& page, std::initializer_list<PageRow> rows, Spacing kind = Spacing::Bay)
{
    for (const PageRow& r : rows) {
        const int row = page.InsertRow(0);
        CString xh;
        xh.Format(L"%d", row);
        page.SetAsString(L"xh", row, xh);
        page.SetAsString(spacingColumn(kind), row, r.spacing);
        page.SetAsString(L"num", row, r.num);
        page.SetAsString(L"qsaxis", row, r.first);
        page.SetAsString(L"zzaxis", row, r.last);
    }
}

// The document text of a page holding the rows.
inline CString pageText(std::initializer_list<PageRow> rows, Spacing kind = Spacing::Bay)
{
    CDataSet_Axis page;
    page.InitFieldStr();
    fillPage(page, rows, kind);
    CString text;
    page.SaveDataSetXMLBuf(text);
    return text;
}

// A skewed straight grid with sub-axes, numbered by hand; opposite sides agree on the numbers
// they share, at the same distances.
inline CAxisXML_Line straightExample()
{
    CAxisXML_Line grid;
    grid.SetAxisAngle(75.0f);
    grid.SetRotateAngle(15.0f);
    grid.SetAutoZH(2);
    grid.SetXKJXML(pageText({{L"3600", L"2", L"1", L"3"},
                             {L"1500", L"1", L"3", L"1/3"},
                             {L"2700", L"1", L"1/3", L"4"},
                             {L"3600", L"2", L"4", L"6"}}));
    grid.SetSKJXML(pageText({{L"7200", L"1", L"1", L"3"}, {L"4200", L"1", L"3", L"4"}, {L"3600", L"2", L"4", L"6"}}));
    grid.SetZJSXML(pageText({{L"6000", L"1", L"A", L"B"}, {L"2400", L"1", L"B", L"C"}, {L"6000", L"1", L"C", L"D"}}));
    grid.SetYJSXML(pageText({{L"6000", L"1", L"A", L"B"},
                             {L"1200", L"1", L"B", L"1/B"},
                             {L"1200", L"1", L"1/B", L"C"},
                             {L"6000", L"1", L"C", L"D"}}));
    grid.SetYJSShow(0);
    return grid;
}

// A 120-degree arc grid of three rings starting at radius 6000.
inline CAxisXML_Arc arcExample()
{
    CAxisXML_Arc grid;
    grid.SetRotateAngle(30.0f);
    grid.SetAutoZH(6);
    grid.SetMinRadius(6000.0f);
    grid.SetJSBZAt(1);
    grid.SetYXJXML(pageText({{L"15", L"4", L"1", L"5"}, {L"30", L"2", L"5", L"7"}}, Spacing::Angle));
    grid.SetRadiusJSXML(pageText({{L"3000", L"2", L"A", L"C"}, {L"4500", L"1", L"C", L"D"}}, Spacing::RadialDepth));
    return grid;
}

// One row of a definition text.
struct SettingRow {
    const wchar_t* name;
    CString value1;
    const wchar_t* value2 = L"";
};

// A definition text holding exactly the rows.
inline CString definitionText(std::initializer_list<SettingRow> rows)
{
    CAxisXML::CDataSet_AxisXML doc;
    doc.InitFieldStr();
    for (const SettingRow& r : rows) {
        const int row = doc.InsertRow(0);
        doc.SetAsString(L"name", row, r.name);
        doc.SetAsString(L"value1", row, r.value1);
        doc.SetAsString(L"value2", row, r.value2);
    }
    CString text;
    doc.SaveDataSetXMLBuf(text);
    return text;
}

// The rows of a definition text, each as name, value1, value2, value3 and description.
inline std::vector<std::vector<CString>> rowsOf(const CString& text)
{
    CAxisXML::CDataSet_AxisXML doc;
    doc.InitFieldStr();
    doc.LoadDataSetXMLBuf(text, 0);
    std::vector<std::vector<CString>> rows;
    for (int row = 1; row <= doc.GetRowCount(); ++row) {
        rows.emplace_back();
        for (int column = 0; column < doc.GetFieldCount(); ++column)
            rows.back().push_back(doc.GetAsString(column, row, 0, 0));
    }
    return rows;
}

using Texts = std::vector<CString>;

// Starts and ends each test with no recorded message boxes and an empty command line.
class BoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageBoxLog::Clear();
        CommandLine::Clear();
    }
    void TearDown() override { MessageBoxLog::Clear(); }

    // The texts of the boxes shown, each with an empty caption and flags 0.
    static Texts boxTexts()
    {
        Texts texts;
        for (const MessageBoxLog::Shown& box : MessageBoxLog::Boxes()) {
            EXPECT_EQ(box.caption, L"");
            EXPECT_EQ(box.flags, 0u);
            texts.push_back(box.text);
        }
        return texts;
    }
};

template <class Definition>
CString saved(Definition& definition)
{
    CString text;
    definition.SaveToXML(text);
    return text;
}

} // namespace axistest

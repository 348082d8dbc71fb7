#include "support/AxisXMLTestRows.h"

#include "grid/DataSet_Axis.h"

#include <gtest/gtest.h>

using namespace axistest;

namespace {

CString textOf(const CDataSet_Axis& page)
{
    CString text;
    page.SaveDataSetXMLBuf(text);
    return text;
}

} // namespace

TEST(DataSet_Axis, DeclaresTheSevenPageColumnsInOrder)
{
    CDataSet_Axis page;
    EXPECT_EQ(page.GetFieldCount(), 0);
    EXPECT_EQ(page.InitFieldStr(), 7);
    const wchar_t* const expected[] = {L"xh", L"axisjj", L"num", L"qsaxis", L"zzaxis", L"angle", L"radiusjs"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page.GetFieldName(i), expected[i]);
}

TEST(DataSet_Axis, AssignmentCopiesEveryCellOfEveryRow)
{
    CDataSet_Axis source;
    source.InitFieldStr();
    fillPage(source, {{L"3000", L"2", L"1", L"3"}, {L"", L"", L"", L""}});
    // Cells of columns a straight page does not use are copied too.
    source.SetAsString(L"angle", 1, L"15");
    source.SetAsString(L"radiusjs", 2, L"进深\r\n");

    CDataSet_Axis target;
    target.InitFieldStr();
    fillPage(target, {{L"9", L"9", L"Z", L"Z"}, {L"9", L"9", L"Z", L"Z"}, {L"9", L"9", L"Z", L"Z"}});
    target = source;
    EXPECT_EQ(target.GetRowCount(), 2);
    EXPECT_EQ(textOf(target), textOf(source));
}

TEST(DataSet_Axis, AssigningAnEmptyPageEmptiesTheTarget)
{
    CDataSet_Axis empty;
    empty.InitFieldStr();
    CDataSet_Axis target;
    target.InitFieldStr();
    fillPage(target, {{L"3000", L"1", L"1", L"2"}});
    target = empty;
    EXPECT_EQ(target.GetRowCount(), 0);
    EXPECT_EQ(target.GetFieldCount(), 7);
}

TEST(DataSet_Axis, AssigningAPageToItselfKeepsItsRows)
{
    CDataSet_Axis page;
    page.InitFieldStr();
    fillPage(page, {{L"3000", L"2", L"1", L"3"}, {L"3600", L"1", L"3", L"4"}});
    const CString before = textOf(page);
    CDataSet_Axis& same = page;
    page = same;
    EXPECT_EQ(textOf(page), before);
}

TEST(DataSet_Axis, OnlyDeclaredColumnsAreCopied)
{
    CDataSet_Axis source;
    source.InitFieldStr();
    fillPage(source, {{L"3000", L"2", L"1", L"3"}});
    CDataSet_Axis undeclared;
    undeclared = source;
    EXPECT_EQ(undeclared.GetRowCount(), 1);
    EXPECT_EQ(undeclared.GetFieldCount(), 0);
}

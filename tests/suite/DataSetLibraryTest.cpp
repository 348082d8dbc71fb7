#include "dataset/NDbDataSet.h"

#include "mfc/Exception.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

// A dataset of three text columns, as the library's users declare them.
class ThreeColumns : public NDbDataSet {
public:
    int InitFieldStr() override
    {
        AddField(L"name", ftString, 0);
        AddField(L"radiusjs", ftString, 0);
        AddField(L"value3", ftString, 0);
        return GetFieldCount();
    }
};

class TwoColumns : public NDbDataSet {
public:
    int InitFieldStr() override
    {
        AddField(L"RADIUSJS", ftString, 0);
        AddField(L"other", ftString, 0);
        return GetFieldCount();
    }
};

using Rows = std::initializer_list<std::initializer_list<const wchar_t*>>;

void addRows(NDataModelDataSet& ds, Rows rows)
{
    for (const auto& cells : rows) {
        const int row = ds.InsertRow(0);
        int column = 0;
        for (const wchar_t* cell : cells)
            ds.SetAsString(column++, row, cell);
    }
}

// A declared dataset holding the rows.
struct Filled : ThreeColumns {
    explicit Filled(Rows rows)
    {
        InitFieldStr();
        addRows(*this, rows);
    }
};

CString savedText(const NDataModelDataSet& ds)
{
    CString text;
    ds.SaveDataSetXMLBuf(text);
    return text;
}

bool throwsInvalidArg(const std::function<void()>& call)
{
    try {
        call();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

} // namespace

TEST(DataSetLibrary, EveryCellComesBackExactlyAfterSaveAndLoad)
{
    ThreeColumns inner;
    inner.InitFieldStr();
    inner.SetAsString(L"name", inner.InsertRow(0), L"里\t\"面\"\r\n");
    const CString nested = savedText(inner);
    ThreeColumns middle;
    middle.InitFieldStr();
    middle.SetAsString(L"name", middle.InsertRow(0), nested);
    const CString twiceNested = savedText(middle);

    const CString cells[] = {
        L"",
        L"plain",
        L"tab\there",
        L"cr\ronly",
        L"lf\nonly",
        L"crlf\r\n\r\nend\r\n",
        L"  leading and trailing  ",
        L" \t\r\n ",
        L"\"double\" and 'single' quotes",
        L"<tag attr=\"v\">&amp; &lt; ]]> &#10;</tag>",
        L"上开间xml 轴网类型:0 直线轴网",
        L"进深标注的位置：0:起始端,1终止端",
        L"control \x01\x1f chars",
        L"beyond the basic plane \U0001D11E",
        nested,
        twiceNested,
    };
    ThreeColumns ds;
    ds.InitFieldStr();
    for (const CString& cell : cells) {
        const int row = ds.InsertRow(0);
        ds.SetAsString(0, row, cell);
        ds.SetAsString(2, row, cell + L"|");
    }
    const CString text = savedText(ds);

    ThreeColumns back;
    back.InitFieldStr();
    ASSERT_EQ(back.LoadDataSetXMLBuf(text, 0), 1);
    ASSERT_EQ(back.GetRowCount(), ds.GetRowCount());
    for (int row = 1; row <= ds.GetRowCount(); ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(back.GetAsString(column, row, 0, 0), ds.GetAsString(column, row, 0, 0)) << "row " << row;
    }
    EXPECT_EQ(savedText(back), text);

    ThreeColumns innerBack;
    innerBack.InitFieldStr();
    ThreeColumns middleBack;
    middleBack.InitFieldStr();
    middleBack.LoadDataSetXMLBuf(back.GetAsString(0, ds.GetRowCount(), 0, 0), 0);
    innerBack.LoadDataSetXMLBuf(middleBack.GetAsString(L"name", 1, 0, 0), 0);
    EXPECT_EQ(innerBack.GetAsString(L"name", 1, 0, 0), L"里\t\"面\"\r\n");
}

TEST(DataSetLibrary, EmptyRowsAndEmptyDatasetsKeepTheirRowCount)
{
    for (int rows : {0, 1, 3}) {
        ThreeColumns ds;
        ds.InitFieldStr();
        for (int i = 0; i < rows; ++i)
            ds.InsertRow(0);
        Filled back({{L"will", L"be", L"replaced"}});
        EXPECT_EQ(back.LoadDataSetXMLBuf(savedText(ds), 0), 1);
        EXPECT_EQ(back.GetRowCount(), rows);
        for (int row = 1; row <= rows; ++row)
            EXPECT_EQ(back.GetAsString(L"value3", row, 0, 0), L"");
    }
}

TEST(DataSetLibrary, ColumnNamesMatchWithoutRegardToCase)
{
    Filled ds({{L"a", L"1500", L"c"}});
    EXPECT_EQ(ds.GetAsString(L"RadiusJS", 1, 0, 0), L"1500");
    EXPECT_EQ(ds.GetAsString(L"RADIUSJS", 1, 0, 0), L"1500");
    ds.SetAsString(L"Name", 1, L"new");
    EXPECT_EQ(ds.GetAsString(L"name", 1, 0, 0), L"new");
    EXPECT_EQ(ds.FindField(L"VALUE3"), 2);

    // A document is read into columns of the same names in another case.
    TwoColumns other;
    other.InitFieldStr();
    ASSERT_EQ(other.LoadDataSetXMLBuf(savedText(ds), 0), 1);
    EXPECT_EQ(other.GetAsString(L"radiusjs", 1, 0, 0), L"1500");
    EXPECT_EQ(other.GetAsString(L"other", 1, 0, 0), L"");
}

TEST(DataSetLibrary, CellsOutsideTheRowsOrColumnsThrow)
{
    Filled ds({{L"a", L"b", L"c"}, {L"d", L"e", L"f"}});
    struct Cell {
        int row;
        const wchar_t* name;
        int number;
    };
    const Cell bad[] = {
        {0, L"name", 0},       {3, L"name", 0},    {-1, L"name", 0}, {INT_MAX, L"name", 0},
        {INT_MIN, L"name", 0}, {1, L"unknown", 3}, {1, L"", -1},     {1, L"name ", INT_MAX},
    };
    for (const Cell& c : bad) {
        const bool badColumn = c.row == 1;
        EXPECT_TRUE(throwsInvalidArg([&] { ds.GetAsString(c.name, c.row, 0, 0); })) << c.row;
        EXPECT_TRUE(throwsInvalidArg([&] { ds.SetAsString(c.name, c.row, L"x"); })) << c.row;
        if (badColumn) {
            EXPECT_TRUE(throwsInvalidArg([&] { ds.GetAsString(c.number, c.row, 0, 0); }));
            EXPECT_TRUE(throwsInvalidArg([&] { ds.SetAsString(c.number, c.row, L"x"); }));
        }
    }
    EXPECT_EQ(savedText(ds), savedText(Filled({{L"a", L"b", L"c"}, {L"d", L"e", L"f"}})));
}

TEST(DataSetLibrary, UnreadableTextsLeaveNoRows)
{
    const Filled good({{L"a", L"b", L"c"}});
    const std::wstring valid = savedText(good).str();
    const wchar_t* const texts[] = {
        L"",
        L"   ",
        L"not xml at all",
        L"<DataSet>",
        L"<DataSet><Row name=\"a\"/>",
        L"<DataSet><Row name=\"a/></DataSet>",
        L"<DataSet><Row name=\"a\"/></DataSet><DataSet/>",
        L"<DataSet><Row name=\"a\"/></DataSet>trailing",
        L"<Other><Row name=\"a\"/></Other>",
        L"<DataSet><Row name=\"a\"/><Column/></DataSet>",
        L"<DataSet>text<Row name=\"a\"/></DataSet>",
        L"<DataSet><Row name=\"a\"><Row name=\"b\"/></Row></DataSet>",
        L"<DataSet><Row name=\"a\">text</Row></DataSet>",
        L"<!DOCTYPE DataSet><DataSet><Row name=\"a\"/></DataSet>",
        L"<!DOCTYPE DataSet [<!ENTITY x \"boom\">]><DataSet><Row name=\"&x;\"/></DataSet>",
    };
    for (const wchar_t* text : texts) {
        Filled ds({{L"stale", L"row", L""}});
        EXPECT_EQ(ds.LoadDataSetXMLBuf(text, 0), 0) << CString(text).ToUtf8();
        EXPECT_EQ(ds.GetRowCount(), 0) << CString(text).ToUtf8();
    }
    // Every truncation of a document before its closing tag is unreadable.
    const std::size_t end = valid.rfind(L"</DataSet>");
    for (std::size_t length = 0; length < end; ++length) {
        ThreeColumns ds;
        ds.InitFieldStr();
        ds.LoadDataSetXMLBuf(CString(valid.substr(0, length)), 0);
        EXPECT_EQ(ds.GetRowCount(), 0) << length;
    }
}

TEST(DataSetLibrary, DeeplyNestedElementsAreRefused)
{
    const int depth = 200000;
    std::wstring text = L"<DataSet>";
    for (int i = 0; i < depth; ++i)
        text += L"<Row>";
    for (int i = 0; i < depth; ++i)
        text += L"</Row>";
    text += L"</DataSet>";
    ThreeColumns ds;
    ds.InitFieldStr();
    EXPECT_EQ(ds.LoadDataSetXMLBuf(CString(text), 0), 0);
    EXPECT_EQ(ds.GetRowCount(), 0);
}

TEST(DataSetLibrary, LiteralLineBreaksAndTabsInAttributesAreKept)
{
    // A hand-written document: no end-of-line normalisation and no white-space
    // conversion of attribute values; undeclared attributes are dropped.
    ThreeColumns ds;
    ds.InitFieldStr();
    ASSERT_EQ(ds.LoadDataSetXMLBuf(L"<?xml version=\"1.0\"?>\r\n<DataSet>\r\n"
                                   L"<Row name=\"a\r\nb\tc\rd\" extra=\"x\"/>\r\n<!-- note -->\r\n"
                                   L"<Row value3='&#13;&#10;'/>\r\n</DataSet>\r\n",
                                   0),
              1);
    ASSERT_EQ(ds.GetRowCount(), 2);
    EXPECT_EQ(ds.GetAsString(L"name", 1, 0, 0), L"a\r\nb\tc\rd");
    EXPECT_EQ(ds.GetAsString(L"radiusjs", 1, 0, 0), L"");
    EXPECT_EQ(ds.GetAsString(L"value3", 2, 0, 0), L"\r\n");
}

TEST(DataSetLibrary, RowsAreAppendedInsertedAndDeleted)
{
    Filled ds({{L"1"}, {L"2"}});
    EXPECT_EQ(ds.InsertRow(0), 3);
    EXPECT_EQ(ds.InsertRow(1), 1);
    ds.SetAsString(0, 1, L"first");
    EXPECT_EQ(ds.InsertRow(6), -1);
    EXPECT_EQ(ds.InsertRow(-1), -1);
    ASSERT_EQ(ds.GetRowCount(), 4);
    EXPECT_EQ(ds.InsertRow(5), 5) << "one past the last row appends";
    EXPECT_EQ(ds.DeleteRow(5), 1);
    EXPECT_EQ(ds.GetAsString(0, 1, 0, 0), L"first");
    EXPECT_EQ(ds.GetAsString(0, 2, 0, 0), L"1");
    EXPECT_EQ(ds.GetAsString(0, 4, 0, 0), L"");

    EXPECT_EQ(ds.DeleteRow(2), 1);
    EXPECT_EQ(ds.DeleteRow(0), 0);
    EXPECT_EQ(ds.DeleteRow(4), 0);
    EXPECT_EQ(ds.GetAsString(0, 2, 0, 0), L"2");

    ds.Reset();
    EXPECT_EQ(ds.GetRowCount(), 0);
    EXPECT_EQ(ds.GetFieldCount(), 3);
}

TEST(DataSetLibrary, ColumnsAreDeclaredOnceWithXmlNames)
{
    NDbDataSet ds;
    EXPECT_EQ(ds.InitFieldStr(), 0);
    EXPECT_EQ(ds.AddField(L"axisjj", ftString, 0), 0);
    EXPECT_EQ(ds.InsertRow(0), 1);
    EXPECT_EQ(ds.AddField(L"进深", ftString, 0), 1);
    for (const wchar_t* refused : {L"AXISJJ", L"", L"1st", L"two words", L"a\"b", L"-x", L"ns:name"})
        EXPECT_EQ(ds.AddField(refused, ftString, 0), -1) << CString(refused).ToUtf8();
    EXPECT_EQ(ds.GetFieldCount(), 2);
    EXPECT_EQ(ds.GetFieldName(1), L"进深");
    EXPECT_EQ(ds.GetFieldType(0), ftString);
    EXPECT_EQ(ds.GetFieldName(2), L"");
    // A row made before a column was declared has a cell in it.
    EXPECT_EQ(ds.GetAsString(L"进深", 1, 0, 0), L"");
}

TEST(DataSetLibrary, SortsStablyByNumberAndFiltersOnOneField)
{
    Filled ds({{L"5"}, {L"10"}, {L"1"}, {L"10"}});
    ds.SetAsString(0, 2, L"10");
    ds.AddSortField(ds.GetFieldName(0), 1);
    ds.Sort();
    std::vector<CString> sorted;
    for (int r = 1; r <= ds.GetRowCount(); ++r)
        sorted.push_back(ds.GetAsString(0, r));
    EXPECT_EQ(sorted, (std::vector<CString>{L"1", L"5", L"10", L"10"})) << "as numbers, not as text";
    EXPECT_EQ(ds.GetAsInteger(ds.GetFieldName(0), 3), 10);
    ds.SetAsInteger(ds.GetFieldName(0), 1, 7);
    EXPECT_EQ(ds.GetAsString(0, 1), L"7");

    ds.SetFilter(ds.GetFieldName(0) + L"=10");
    ds.DoFilter();
    EXPECT_EQ(ds.GetRowCount(), 2);
    ds.ResetFilter();
    ASSERT_EQ(ds.GetRowCount(), 4);
    EXPECT_EQ(ds.GetAsString(0, 1), L"7") << "rows come back in their places";
    ds.SetFilter(L"nosuchfield=1");
    ds.DoFilter();
    EXPECT_EQ(ds.GetRowCount(), 4);
}

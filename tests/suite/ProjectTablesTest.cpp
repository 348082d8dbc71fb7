#include "project/AccessProject_AxisTable.h"
#include "project/AccessProject_FloorTable.h"
#include "project/AccessProject_ProjectInfoTable.h"
#include "project/ProjectDatabase.h"
#include "project/Project_AxisTable.h"

#include "dataset/NDataModelDataSet.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Fields = CProject_AxisTable::CFieldInfo;

class ProjectTables : public ::testing::Test {
protected:
    void SetUp() override { CProjectDatabase::OpenInMemory(); }
    void TearDown() override { CProjectDatabase::Close(); }

    static std::unique_ptr<NDataModelDataSet> Read()
    {
        return std::unique_ptr<NDataModelDataSet>(CAccessProject_AxisTable().GetDataSet());
    }
    static void Add(NDataModelDataSet& rows, const CString& id, const CString& name, const CString& xml)
    {
        const int row = rows.InsertRow(0);
        rows.SetAsString(Fields::id, row, id);
        rows.SetAsString(Fields::name, row, name);
        rows.SetAsString(Fields::axisxml, row, xml);
    }
    static std::vector<CString> Column(NDataModelDataSet& rows, const wchar_t* field)
    {
        std::vector<CString> cells;
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            cells.push_back(rows.GetAsString(field, row));
        return cells;
    }

    ScratchDir m_dir;
};

} // namespace

TEST(DataSetRowStates, StatesTravelWithTheirRowsThroughSortAndFilter)
{
    NDataModelDataSet rows;
    rows.AddField(L"id", ftInteger, 0);
    rows.AddField(L"kind", ftString, 0);
    ASSERT_EQ(rows.LoadDataSetXMLBuf(L"<DataSet><Row id=\"3\" kind=\"a\"/><Row id=\"1\" kind=\"b\"/></DataSet>"), 1);
    const int added = rows.InsertRow(0);
    rows.SetAsString(L"id", added, L"2");
    rows.SetAsString(L"kind", added, L"a");
    auto stateOf = [&rows](const wchar_t* id) {
        for (int row = 1; row <= rows.GetRowCount(); ++row)
            if (rows.GetAsString(L"id", row) == id)
                return rows.GetRowState(row);
        ADD_FAILURE() << "no row " << CString(id);
        return NDataModelDataSet::kRowRead;
    };

    rows.AddSortField(L"id", 1);
    rows.Sort();
    EXPECT_EQ(rows.GetAsString(L"id", 2), L"2");
    EXPECT_EQ(stateOf(L"2"), NDataModelDataSet::kRowInserted);
    EXPECT_EQ(stateOf(L"3"), NDataModelDataSet::kRowRead);

    rows.SetFilter(L"kind=a");
    rows.DoFilter();
    ASSERT_EQ(rows.GetRowCount(), 2);
    EXPECT_EQ(stateOf(L"2"), NDataModelDataSet::kRowInserted);
    rows.ResetFilter();
    ASSERT_EQ(rows.GetRowCount(), 3);
    EXPECT_EQ(stateOf(L"1"), NDataModelDataSet::kRowRead);
    EXPECT_EQ(stateOf(L"2"), NDataModelDataSet::kRowInserted);
}

TEST(DataSetRowStates, InsertedRowsAndDeletedReadRowsAreKnownUntilAccepted)
{
    NDataModelDataSet rows;
    rows.AddField(L"id", ftInteger, 0);
    ASSERT_EQ(rows.LoadDataSetXMLBuf(L"<DataSet><Row id=\"1\"/><Row id=\"2\"/></DataSet>"), 1);
    EXPECT_EQ(rows.GetRowState(1), NDataModelDataSet::kRowRead);
    rows.InsertRow(2);
    EXPECT_EQ(rows.GetRowState(2), NDataModelDataSet::kRowInserted);
    EXPECT_EQ(rows.GetRowState(3), NDataModelDataSet::kRowRead);
    rows.DeleteRow(2); // inserted, then deleted: nothing to remember
    rows.DeleteRow(1);
    ASSERT_EQ(rows.GetDeletedRowCount(), 1);
    EXPECT_EQ(rows.GetDeletedAsString(L"id", 0), L"1");
    rows.AcceptChanges();
    EXPECT_EQ(rows.GetDeletedRowCount(), 0);
    EXPECT_EQ(rows.GetRowState(1), NDataModelDataSet::kRowRead);
}

TEST_F(ProjectTables, DefinitionsRoundTripByteForByteAndIdsSortAsNumbers)
{
    const CString xml = L"<DataSet>\n<Row name=\"AxisType\" value1=\"0\" description=\"轴网类型 'a' & <b>\" />\r\n"
                        L"</DataSet>\n";
    auto rows = Read();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(CAccessProject_AxisTable::NewId(*rows), 1);
    Add(*rows, L"10", L"轴网10", xml);
    Add(*rows, L"9", L"轴网9", L"\"quoted\"");
    Add(*rows, L"2", L"轴网2", CString());
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(rows.get()), 1);

    auto again = Read();
    EXPECT_EQ(Column(*again, Fields::id), (std::vector<CString>{L"2", L"9", L"10"}));
    EXPECT_EQ(again->GetAsString(Fields::axisxml, 3), xml);
    EXPECT_EQ(again->GetAsString(Fields::axisxml, 2), L"\"quoted\"");
    EXPECT_EQ(again->GetAsString(Fields::name, 3), L"轴网10");
    EXPECT_EQ(CAccessProject_AxisTable::NewId(*again), 11);
}

TEST_F(ProjectTables, OnlyInsertedAndDeletedRowsAreSaved)
{
    auto rows = Read();
    Add(*rows, L"1", L"轴网1", L"one");
    Add(*rows, L"2", L"轴网2", L"two");
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(rows.get()), 1);

    auto edit = Read();
    edit->SetAsString(Fields::name, 1, L"renamed"); // an edited cell of a row read stays unsaved
    edit->DeleteRow(2);
    Add(*edit, L"3", L"轴网3", L"three");
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(edit.get()), 1);
    EXPECT_EQ(edit->GetRowState(2), NDataModelDataSet::kRowRead);
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(edit.get()), 1); // nothing left to write twice

    auto stored = Read();
    EXPECT_EQ(Column(*stored, Fields::id), (std::vector<CString>{L"1", L"3"}));
    EXPECT_EQ(Column(*stored, Fields::name), (std::vector<CString>{L"轴网1", L"轴网3"}));
}

TEST_F(ProjectTables, AFailedSaveLeavesTheEarlierRowsIntact)
{
    auto rows = Read();
    Add(*rows, L"1", L"轴网1", L"one");
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(rows.get()), 1);
    ASSERT_EQ(
        CProjectDatabase::Current().Execute("CREATE TRIGGER injected BEFORE INSERT ON AxisTable WHEN NEW.name = 'boom'"
                                            " BEGIN SELECT RAISE(ABORT, 'injected failure'); END"),
        1);

    struct Case {
        const char* what;
        CString id;
        CString name;
    };
    for (const Case& c : {Case{"a failing write", L"5", L"boom"}, Case{"an id taken", L"4", L"again"},
                          Case{"an id that is no number", L"x1", L"bad"}}) {
        SCOPED_TRACE(c.what);
        auto edit = Read();
        edit->DeleteRow(1);
        Add(*edit, L"4", L"轴网4", L"four");
        Add(*edit, c.id, c.name, L"last");
        EXPECT_EQ(CAccessProject_AxisTable().SaveDataSet(edit.get()), 0);
        EXPECT_EQ(edit->GetDeletedRowCount(), 1); // still unsaved
        auto stored = Read();
        EXPECT_EQ(Column(*stored, Fields::id), std::vector<CString>{L"1"});
    }
}

TEST_F(ProjectTables, AProjectFileKeepsItsGridsAndFloorsLieBesideIt)
{
    const CString path = m_dir.file(L"项目.qvp");
    ASSERT_EQ(CProjectDatabase::Open(path), 1);
    auto rows = Read();
    Add(*rows, L"1", L"轴网1", L"<a b=\"c\"/>");
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(rows.get()), 1);
    CProjectDatabase::Close();
    ASSERT_EQ(CProjectDatabase::Open(path), 1);
    EXPECT_EQ(Read()->GetAsString(Fields::axisxml, 1), L"<a b=\"c\"/>");

    CAccessProject_FloorTable floors;
    CArray<int> ids;
    ASSERT_EQ(floors.GetFloorIds(ids), 1);
    ASSERT_EQ(ids.GetSize(), 1);
    CString name, drawing;
    ASSERT_EQ(floors.GetFloorName(1, name), 1);
    EXPECT_EQ(name, L"首层");
    ASSERT_EQ(floors.GetFloorDrawingPath(1, drawing), 1);
    EXPECT_EQ(drawing, m_dir.file(L"1.dxf"));
    EXPECT_EQ(floors.SetFloor(2, L"二层", L"../elsewhere.dxf"), 0);
    EXPECT_EQ(floors.SetFloor(2, L"二层", L""), 0);
    ASSERT_EQ(floors.SetFloor(2, L"二层", L"二层.dxf"), 1);
    ASSERT_EQ(floors.GetFloorIds(ids), 1);
    EXPECT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(floors.GetFloorDrawingPath(3, drawing), 0);
}

TEST_F(ProjectTables, TheProjectHasAGridOnceItsFirstAxisFloorIsRecorded)
{
    CAccessProject_ProjectInfoTable info;
    EXPECT_EQ(info.CheckProject_HasAxis(), 0);
    auto rows = Read();
    Add(*rows, L"1", L"轴网1", L"stored, not yet inserted");
    ASSERT_EQ(CAccessProject_AxisTable().SaveDataSet(rows.get()), 1);
    EXPECT_EQ(info.CheckProject_HasAxis(), 0); // the axis table does not count
    ASSERT_EQ(info.SetProject_FirstAxisFloorID(2), 1);
    EXPECT_EQ(info.CheckProject_HasAxis(), 1);
    EXPECT_EQ(info.GetProject_FirstAxisFloorID(), 2);
    CString colour;
    EXPECT_EQ(info.GetColorOfAxis(colour), 1); // beside the axis colour
}

// What a map answers from its numbers alone, on a drawn grid with bays 1 to
// 3 and depths A to C, and on hand-numbered lines for the sub-axis numbers.

#include "AxisMapTestFixture.h"

#include "query/AxisMap.h"
#include "query/AxisMap_Arc.h"
#include "query/AxisMap_Line.h"

#include "mfc/Exception.h"

using namespace axismaptest;

namespace {

class AxisMapTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        CAxisXML_Line grid = straightGrid();
        ASSERT_EQ(1, map.BuildByName(gridOf(draw(grid))));
    }

    CAxisMap_Line map;
};

TEST_F(AxisMapTest, NeighboursEndWithTheEmptyTextAndUnknownNumbersAreNotFound)
{
    struct Case {
        const wchar_t* number;
        int prevFound;
        const wchar_t* prev;
        int nextFound;
        const wchar_t* next;
    } cases[] = {
        {L"1", 1, L"", 1, L"2"},
        {L"2", 1, L"1", 1, L"3"},
        {L"3", 1, L"2", 1, L""},
        {L"A", 1, L"", 1, L"B"},
        {L"C", 1, L"B", 1, L""},
        {L"9", 0, L"untouched", 0, L"untouched"},
        {L"a", 0, L"untouched", 0, L"untouched"},
        {L"", 0, L"untouched", 0, L"untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.number).ToUtf8());
        CString prev = L"untouched";
        CString next = L"untouched";
        EXPECT_EQ(c.prevFound, map.PrevNumber(c.number, prev));
        EXPECT_EQ(c.nextFound, map.NextNumber(c.number, next));
        EXPECT_EQ(CString(c.prev), prev);
        EXPECT_EQ(CString(c.next), next);
        EXPECT_EQ(c.prevFound, map.HasNumber(c.number));
    }
}

TEST_F(AxisMapTest, LocatesNumbersInTheirListByFlag)
{
    int index = -7;
    int flag = -7;
    EXPECT_EQ(1, map.LocateNumber(L"3", index, flag));
    EXPECT_EQ(2, index);
    EXPECT_EQ(1, flag);
    EXPECT_EQ(1, map.LocateNumber(L"B", index, flag));
    EXPECT_EQ(1, index);
    EXPECT_EQ(0, flag);
    EXPECT_EQ(0, map.LocateNumber(L"b", index, flag));
    EXPECT_EQ(1, index);
    EXPECT_EQ(0, flag);

    EXPECT_EQ(1, map.FindNumber(L"2", map.GetNumbers(1)));
    EXPECT_EQ(-1, map.FindNumber(L"2", map.GetNumbers(0)));
    EXPECT_EQ(CString(L"C"), map.GetNumberAt(2, 0));
    EXPECT_EQ(CString(L"1"), map.GetNumberAt(0, 1));
    EXPECT_EQ(CString(), map.GetNumberAt(0, 2));
    for (auto [index, flag] : {std::pair{3, 1}, std::pair{-1, 0}}) {
        try {
            map.GetNumberAt(index, flag);
            ADD_FAILURE() << "no exception at " << index;
        } catch (CInvalidArgException* e) {
            e->Delete();
        }
    }
}

TEST_F(AxisMapTest, IndexDifferenceNeedsBothNumbersInOneList)
{
    int diff = 99;
    EXPECT_EQ(1, map.NumberIndexDiff(L"3", L"1", diff));
    EXPECT_EQ(2, diff);
    EXPECT_EQ(1, map.NumberIndexDiff(L"A", L"C", diff));
    EXPECT_EQ(-2, diff);
    diff = 99;
    EXPECT_EQ(0, map.NumberIndexDiff(L"1", L"A", diff));
    EXPECT_EQ(0, map.NumberIndexDiff(L"1", L"9", diff));
    EXPECT_EQ(99, diff);
}

TEST_F(AxisMapTest, MapTypesAndTheReservedSlot)
{
    CAxisMap base;
    CAxisMap_Arc arc;
    EXPECT_EQ(0, base.GetMapType());
    EXPECT_EQ(1, map.GetMapType());
    EXPECT_EQ(2, arc.GetMapType());
    EXPECT_EQ(0, base.BuildByIds(L"G", map.GetIds(1)));
    EXPECT_EQ(CString(L"G"), base.GetName());
    EXPECT_EQ(0, base.BuildByName(L"H"));
    EXPECT_EQ(CString(L"H"), base.GetName());
    map.Reserved();
    EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(map.GetNumbers(1)));
}

class SubAxisTest : public MapTest {};

TEST_F(SubAxisTest, FirstFreeSubAxisNumberAfterTheBase)
{
    const wchar_t* numbers[] = {L"A", L"1/A", L"3/A", L"3", L"2/B", L"3/B", L"-A1", L"A-2", L"A/B", L"AB"};
    double x = 0.0;
    for (const wchar_t* number : numbers) {
        bay(x, number);
        x += 1000.0;
    }
    depth(0, L"X");
    depth(3000, L"Y");
    CAxisMap_Line map;
    ASSERT_EQ(1, map.BuildByName(L"HandGrid"));

    struct Case {
        const wchar_t* base;
        const wchar_t* expected;
    } cases[] = {
        {L"A", L"2/A"},                     // 1/A is taken
        {L"1/A", L"2/A"},                   // the next numerator of the same denominator
        {L"2/A", L"4/A"},                   // 3/A is taken
        {L"3", L"1/3"},     {L"B", L"1/B"}, // the base need not be a line of the map
        {L"2/B", L"4/B"},   {L"-A1", L"1/-A1"}, {L"AB", L"1/AB"},
        {L"-3/C", L"-2/C"}, {L"A-2", L""}, // no sub-axis number has a compound denominator
        {L"A/B", L""},                     // the numerator is no integer
        {L"", L""},         {L"轴", L""},       {L"1/", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.base).ToUtf8());
        const CString answer = map.AddSubAxisNumber(c.base);
        EXPECT_EQ(CString(c.expected), answer);
        EXPECT_FALSE(!answer.IsEmpty() && map.HasNumber(answer));
    }
}

} // namespace

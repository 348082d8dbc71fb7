// The dimension chain primitives on dimensions of one row: merging two that
// meet at a line, splitting one at a new line, renumbering entities.

#include "LineEditFixture.h"

using namespace lineedit;

namespace {

const AcGePoint3d kOrigin(0, 0, 0);

AcGePoint3d at(double x) { return AcGePoint3d(x, 8000, 0); }
AcGePoint3d polar(double degrees, double radius = 5000.0)
{
    const double a = degrees * kPi / 180.0;
    return AcGePoint3d(radius * std::cos(a), radius * std::sin(a), 0);
}

class DimensionChainTest : public LineEditTest {
protected:
    // The one dimension drawn since the ids were taken.
    AcDbObjectId newest(const AcDbObjectIdArray& before) const
    {
        AcDbObjectId found;
        for (const AcDbObjectId& id : live()) {
            if (!before.contains(id))
                found = id;
        }
        return found;
    }
    void expectDimension(AcDbObjectId id, const AcGePoint3d& first, const wchar_t* a, const AcGePoint3d& second,
                         const wchar_t* b, int kind)
    {
        ASSERT_FALSE(id.isNull());
        AcGePoint3d p1, p2, c;
        int angular = 0;
        ASSERT_EQ(1, logic.GetDimensionPoints(id, p1, p2, c, angular));
        expectPoint(first, p1);
        expectPoint(second, p2);
        const Tag t = tagOf(id);
        EXPECT_EQ(t.number, CString(a));
        EXPECT_EQ(t.text, CString(b));
        EXPECT_EQ(t.kind, kind);
        EXPECT_EQ(t.app, L"G");
        EXPECT_EQ(t.tagText, L"G"); // a rebuilt dimension's tag text is the grid identity
    }
};

} // namespace

TEST_F(DimensionChainTest, MergingTwoDimensionsThatMeetAtALineGivesOneOverBoth)
{
    struct Case {
        double a1, a2;
        const wchar_t *na, *nb;
        int kind1;
        double b1, b2;
        const wchar_t *nc, *nd;
        double from, to;
        const wchar_t *first, *second;
    };
    const Case cases[] = {
        {0, 3000, L"1", L"2", 0x408, 3000, 6000, L"2", L"3", 0, 6000, L"1", L"3"}, // b = c
        {3000, 6000, L"2", L"3", 0x408, 0, 3000, L"1", L"2", 0, 6000, L"1", L"3"}, // a = d, the other order
        {6000, 3000, L"3", L"2", 0x408, 3000, 0, L"2", L"1", 6000, 0, L"3", L"1"}, // running backwards
        {0, 9000, L"1", L"4", 0x420, 0, 3000, L"1", L"2", 3000, 9000, L"2", L"4"}, // overall with its first bay
        {0, 3000, L"1", L"2", 0x408, 6000, 3000, L"3", L"2", 0, 6000, L"1", L"3"}, // b = d
    };
    for (const Case& c : cases) {
        const AcDbObjectId d1 = dimension(at(c.a1), c.na, at(c.a2), c.nb, c.kind1);
        const AcDbObjectId d2 = dimension(at(c.b1), c.nc, at(c.b2), c.nd);
        const AcDbObjectIdArray before = live();
        EXPECT_EQ(1, logic.MergeDimensions(d1, d2, 1)) << utf8(c.na) << utf8(c.nb) << utf8(c.nc) << utf8(c.nd);
        expectDimension(newest(before), at(c.from), c.first, at(c.to), c.second, c.kind1);
        EXPECT_FALSE(QvFun::ent::IsObjectValid(d1));
        EXPECT_FALSE(QvFun::ent::IsObjectValid(d2));
    }
}

TEST_F(DimensionChainTest, DimensionsThatShareNoNumberOrSpanTheSameTwoLinesAreNotMerged)
{
    const AcDbObjectId d12 = dimension(at(0), L"1", at(3000), L"2");
    const AcDbObjectId d34 = dimension(at(6000), L"3", at(9000), L"4");
    const AcDbObjectId overall12 = dimension(at(0), L"1", at(3000), L"2", 0x420);
    const int count = live().length();
    EXPECT_EQ(0, logic.MergeDimensions(d12, d34, 1));
    EXPECT_EQ(0, logic.MergeDimensions(overall12, d12, 1)); // would span nothing, at one number
    EXPECT_EQ(count, live().length());
    EXPECT_EQ(0, logic.MergeDimensions(d12, db->modelSpaceId(), 1));
}

TEST_F(DimensionChainTest, AngularDimensionsMergeAboutTheirCentre)
{
    const AcDbObjectId d12 = dimension(polar(0), L"1", polar(90), L"2", 0x2008, &kOrigin);
    const AcDbObjectId d23 = dimension(polar(90), L"2", polar(180), L"3", 0x2008, &kOrigin);
    const AcDbObjectIdArray before = live();
    ASSERT_EQ(1, logic.MergeDimensions(d23, d12, 0));
    const AcDbObjectId merged = newest(before);
    EXPECT_EQ(chain(0x2008), (std::vector<std::string>{"1>2:90", "1>3:180", "2>3:90"}));
    withEntity<AcDb3PointAngularDimension>(
        merged, [](const AcDb3PointAngularDimension& d) { expectPoint(kOrigin, d.centerPoint()); });
}

TEST_F(DimensionChainTest, SplittingAtAnEndCutsTheDimensionInsideOrAddsAPieceOutside)
{
    struct Case {
        int end;
        double offset;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 2400, {"1>n:2400", "n>3:3600"}}, {1, 0, {"1>n:0", "n>3:6000"}},        {1, -1000, {"1>3:6000", "n>1:1000"}},
        {2, 1000, {"1>3:6000", "3>n:1000"}}, {2, -2000, {"1>n:4000", "n>3:2000"}},
    };
    for (const Case& c : cases) {
        for (const AcDbObjectId& id : find(0x408))
            QvFun::ent::Erase(id, true);
        const AcDbObjectId d = dimension(at(0), L"1", at(6000), L"3");
        EXPECT_EQ(1, logic.SplitDimension(d, c.offset, c.end, L"n"));
        EXPECT_EQ(chain(0x408), c.expected) << c.end << " " << c.offset;
    }
    const AcDbObjectId d = find(0x408)[0];
    EXPECT_EQ(0, logic.SplitDimension(d, 100, 3, L"n"));
    EXPECT_EQ(0, logic.SplitDimension(db->modelSpaceId(), 100, 1, L"n"));
}

TEST_F(DimensionChainTest, AnAngularSplitTurnsTheEndAboutTheCentre)
{
    const AcDbObjectId d = dimension(polar(0), L"1", polar(90), L"2", 0x2008, &kOrigin);
    ASSERT_EQ(1, logic.SplitDimension(d, kPi / 6, 1, L"n"));
    EXPECT_EQ(chain(0x2008), (std::vector<std::string>{"1>n:30", "n>2:60"}));
    withEntity<AcDb3PointAngularDimension>(d, [](const AcDb3PointAngularDimension& old) {
        expectPoint(polar(30), old.xLine1Point());
        expectPoint(polar(60), old.arcPoint()); // halfway between its new ends
    });
}

TEST_F(DimensionChainTest, APieceThatCannotBeDrawnLeavesTheDimensionAsItWas)
{
    const AcDbObjectId d = dimension(at(0), L"1", at(6000), L"3");
    AcDbObject* modelSpace = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForRead));
    EXPECT_EQ(0, logic.SplitDimension(d, 2400, 1, L"n"));
    modelSpace->close();
    EXPECT_EQ(chain(0x408), (std::vector<std::string>{"1>3:6000"}));
    EXPECT_NE(CommandLine::Transcript().Find(L"重建维度标签失败！"), -1);
}

TEST_F(DimensionChainTest, RenumberingChangesBothFieldsAndTheBubbleTextAndGoesOnPastABusyText)
{
    CAxisXML_Line grid = straightGrid();
    draw(grid);
    AcDbObjectIdArray carriers;
    AcDbObjectIdArray all;
    logic.CollectGridEntities(tagOf(line(0x601, L"2")).app, all);
    logic.FilterByNumber(all, L"2", carriers);
    const AcDbObjectIdArray texts = find(0x480, L"2");
    ASSERT_EQ(1, texts.length());
    AcDbEntity* busy = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(busy, texts[0], AcDb::kForRead));
    EXPECT_EQ(0, logic.RenumberEntities(carriers, L"2", L"2a"));
    busy->close();
    EXPECT_EQ(textOf(texts[0]), L"2"); // the busy one keeps its text
    EXPECT_EQ(textOf(find(0x280, L"2a")[0]), L"2a");
    EXPECT_TRUE(find(0x601, L"2").isEmpty());
    EXPECT_EQ(tagOf(line(0x601, L"2a")).text, L"2a");
    EXPECT_EQ(chain(0x408), (std::vector<std::string>{"1>2a:3000", "2a>3:3000"}));
}

TEST_F(DimensionChainTest, ExtendingOverANeighbourTakesItsFarNumberAndCarriesAnEntityAlong)
{
    const AcDbObjectId d = dimension(at(3000), L"2", at(6000), L"3");
    const AcDbObjectId n = dimension(at(3000), L"2", at(4000), L"n");
    const AcDbObjectId tick = dimension(at(0), L"2", at(10), L"2", 0x410);
    ASSERT_EQ(1, logic.ExtendOverDimension_Line(d, n, tick));
    expectDimension(d, at(4000), L"n", at(6000), L"3", 0x408);
    AcGePoint3d a, b, c;
    int angular = 0;
    logic.GetDimensionPoints(tick, a, b, c, angular);
    expectPoint(at(1000), a);
    EXPECT_EQ(tagOf(tick).number, L"n");
    const AcDbObjectId far = dimension(at(7000), L"7", at(8000), L"8");
    EXPECT_EQ(0, logic.ExtendOverDimension_Line(d, far, tick));
    EXPECT_EQ(0, logic.ExtendOverDimension_Arc(d, n, tick)); // not angular
}

// The dimension chains and number bubbles the drawer lays out for one side
// of a generated grid.

#include "support/QVAxisTestFixture.h"

#include "grid/GeAxis.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"

using namespace qvaxistest;

namespace {

// Generated records placed by hand.
class HandGeometry : public CGeAxis {
public:
    void AddDimension(const AcGePoint3d& first, const AcGePoint3d& second, int kind, const CString& t1 = L"1",
                      const CString& t2 = L"2")
    {
        m_arrDimensions.Add(CGeAxisDimension(first, second, CString(), kind, t1, t2));
    }
    void AddExtensionLine(const AcGePoint3d& start, const AcGePoint3d& end, int kind, const CString& number = L"1")
    {
        m_arrExtensionLines.Add(CGeAxisLine(start, end, CString(), kind, number));
    }
    void AddArcDimension(const AcGePoint3d& centre, double radius, double start, double end, int kind)
    {
        m_arrArcDimensions.Add(CGeAxisArc(centre, radius, start, end, AcGeVector3d(0, 0, 1), kind, L"1", L"2"));
    }
};

AcGePoint3d pt(double x, double y) { return AcGePoint3d(x, y, 0.0); }

class DimensionChainTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        drawer.CreateGridLayers(db);
    }

    AcDbObjectIdArray drawn() { return modelSpace(db); }

    CQVAxis drawer;
    HandGeometry geometry;
};

struct AlignedCase {
    int kind;
    AcGePoint3d first, second;
    AcGePoint3d expectedFirst, expectedSecond;
};

TEST_F(DimensionChainTest, AlignedDimensionsLieHalfAStepOutsideTheirSide)
{
    const AlignedCase cases[] = {
        {0x400, pt(0, 0), pt(6000, 0), pt(0, 500), pt(6000, 500)},
        {0x200, pt(0, 0), pt(6000, 0), pt(0, -500), pt(6000, -500)},
        {0x800, pt(0, 0), pt(0, 3000), pt(-500, 0), pt(-500, 3000)},
        {0x1000, pt(0, 0), pt(0, 3000), pt(500, 0), pt(500, 3000)},
        {0x4000, pt(0, 0), pt(6000, 0), pt(0, -500), pt(6000, -500)},
        {0x2000, pt(0, 0), pt(6000, 0), pt(0, 0), pt(6000, 0)},
        // Several bits at once give no offset.
        {0x600, pt(0, 0), pt(6000, 0), pt(0, 0), pt(6000, 0)},
    };
    for (const AlignedCase& c : cases) {
        SCOPED_TRACE(c.kind);
        HandGeometry one;
        one.AddDimension(c.first, c.second, c.kind | 0x8);
        const int before = drawn().length();
        ASSERT_EQ(RTNORM, drawer.BuildLineDimensions(one, c.kind));
        const AcDbObjectIdArray all = drawn();
        ASSERT_EQ(before + 1, all.length());
        withEntity<AcDbAlignedDimension>(all.last(), [&](const AcDbAlignedDimension& d) {
            expectPoint(c.expectedFirst, d.xLine1Point());
            expectPoint(c.expectedSecond, d.xLine2Point());
        });
    }
}

TEST_F(DimensionChainTest, DimensionsCarryTheGridTagOnTheDimensionLayer)
{
    drawer.NewGridId();
    geometry.AddDimension(pt(0, 0), pt(3000, 0), 0x408, L"1", L"2");
    ASSERT_EQ(RTNORM, drawer.BuildLineDimensions(geometry, 0x400));
    const AcDbObjectId id = drawn().first();
    EXPECT_EQ(CString(L"QV_轴网dim"), layerOf(id));
    const Tag tag = tagOf(id);
    EXPECT_EQ(1, tag.read);
    EXPECT_EQ(36, tag.app.GetLength());
    EXPECT_EQ(CString(L"QV_轴网dim"), tag.layer);
    EXPECT_EQ(0x408, tag.kind);
    EXPECT_EQ(CString(L"1"), tag.number);
    EXPECT_EQ(CString(L"2"), tag.text);
}

TEST_F(DimensionChainTest, ExtensionLineReachesOnToItsBubble)
{
    geometry.AddExtensionLine(pt(0, 0), pt(0, 1000), 0x402, L"7");
    ASSERT_EQ(RTNORM, drawer.BuildLineDimensions(geometry, 0x400));
    const AcDbObjectIdArray all = drawn();
    ASSERT_EQ(4, all.length()); // extension line, tick, circle, number
    withEntity<AcDbLine>(all[0], [](const AcDbLine& line) {
        expectPoint(pt(0, 0), line.startPoint());
        expectPoint(pt(0, 1550), line.endPoint());
    });
    withEntity<AcDbCircle>(all[2], [](const AcDbCircle& circle) { expectPoint(pt(0, 2200), circle.center()); });
    for (const AcDbObjectId& id : all)
        EXPECT_EQ(CString(L"7"), tagOf(id).number);
}

TEST_F(DimensionChainTest, RecordsAreDrawnByEveryCallWhoseKindTheyShare)
{
    geometry.AddDimension(pt(0, 0), pt(3000, 0), 0x208);
    geometry.AddDimension(pt(0, 0), pt(3000, 0), 0x608);
    geometry.AddExtensionLine(pt(0, 0), pt(0, 1000), 0x1002);

    ASSERT_EQ(RTNORM, drawer.BuildLineDimensions(geometry, 0x400));
    EXPECT_EQ(1, drawn().length()); // only the record of both bay sides
    ASSERT_EQ(RTNORM, drawer.BuildLineDimensions(geometry, 0x200));
    EXPECT_EQ(3, drawn().length());
    EXPECT_EQ(2, ofKind(drawn(), 0x608).length());
    ASSERT_EQ(RTNORM, drawer.BuildLineDimensions(geometry, 0x800));
    EXPECT_EQ(3, drawn().length());
}

TEST_F(DimensionChainTest, AngularDimensionRunsThroughBothEndsOfItsArc)
{
    geometry.AddArcDimension(pt(0, 0), 1000.0, 0.0, kPi / 2.0, 0x2008);
    ASSERT_EQ(RTNORM, drawer.BuildArcDimensions(geometry, 0));
    const AcDbObjectIdArray all = drawn();
    ASSERT_EQ(1, all.length());
    withEntity<AcDb3PointAngularDimension>(all[0], [](const AcDb3PointAngularDimension& d) {
        expectPoint(pt(0, 0), d.centerPoint());
        expectPoint(pt(1000, 0), d.xLine1Point());
        expectPoint(pt(0, 1000), d.xLine2Point());
        expectPoint(pt(1000, 0), d.arcPoint());
    });
    EXPECT_EQ(0x2008, tagOf(all[0]).kind);
}

TEST_F(DimensionChainTest, FirstEntityNotMadeEndsTheChainWithAnError)
{
    geometry.AddDimension(pt(0, 0), pt(3000, 0), 0x408);
    geometry.AddExtensionLine(pt(0, 0), pt(0, 1000), 0x402);
    geometry.AddArcDimension(pt(0, 0), 1000.0, 0.0, 1.0, 0x2008);
    // Nothing can be appended while model space is open for write.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite));
    EXPECT_EQ(RTERROR, drawer.BuildLineDimensions(geometry, 0x400));
    EXPECT_EQ(RTERROR, drawer.BuildArcDimensions(geometry, 0));
    space->close();
    EXPECT_EQ(0, drawn().length());
}

} // namespace

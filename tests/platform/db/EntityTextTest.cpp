#include "EntityTestSupport.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbText.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

using namespace entity_test;

namespace {

// The number of a bubble: centred in the middle of the circle.
void centre(AcDbText& text, const AcGePoint3d& point)
{
    text.setHorizontalMode(AcDb::kTextCenter);
    text.setVerticalMode(AcDb::kTextVertMid);
    text.setAlignmentPoint(point);
}

} // namespace

TEST(EntityText, AlignmentPointCountsOnlyOffTheDefaultAlignment)
{
    const AcGePoint3d c(0, 1650, 0);
    AcDbText text(c, L"A", AcDbObjectId::kNull, 500.0, 0.0);
    EXPECT_TRUE(text.isDefaultAlignment());
    EXPECT_EQ(text.setAlignmentPoint(AcGePoint3d(9, 9, 9)), Acad::eNotApplicable);
    EXPECT_TRUE(Near(text.alignmentPoint(), c));
    centre(text, c);
    EXPECT_FALSE(text.isDefaultAlignment());
    EXPECT_EQ(text.horizontalMode(), AcDb::kTextCenter);
    EXPECT_EQ(text.verticalMode(), AcDb::kTextVertMid);
    EXPECT_TRUE(Near(text.alignmentPoint(), c));
    EXPECT_EQ(text.setHorizontalMode(static_cast<AcDb::TextHorzMode>(6)), Acad::eInvalidInput);
    EXPECT_EQ(text.setHeight(-1.0), Acad::eInvalidInput);
    wchar_t* copy = text.textString();
    EXPECT_STREQ(copy, L"A");
    acutDelString(copy);
}

TEST(EntityText, DxfCarriesModesInBothParts)
{
    const AcGePoint3d c(0, 1650, 0);
    AcDbText text(c, L"轴网A", AcDbObjectId::kNull, 500.0, kPi / 2);
    text.setColorIndex(7);
    centre(text, c);
    const auto all = dxfGroups(text);
    const auto first = subclassGroups(all, L"AcDbText");
    EXPECT_EQ(codesOf(first), (std::vector<int>{10, 40, 1, 50, 72, 11}));
    EXPECT_EQ(findGroup(first, 1)->text, L"轴网A");
    EXPECT_DOUBLE_EQ(findGroup(first, 50)->real, 90.0);
    EXPECT_EQ(findGroup(first, 72)->integer, 1);
    const auto second = subclassGroups(all, L"AcDbText", 1);
    ASSERT_EQ(codesOf(second), (std::vector<int>{73}));
    EXPECT_EQ(second[0].integer, 2);
    for (const auto& copy : {dxfCopy(text), dwgCopy(text)}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy->textStringConst(), L"轴网A");
        EXPECT_EQ(copy->horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(copy->verticalMode(), AcDb::kTextVertMid);
        EXPECT_TRUE(Near(copy->alignmentPoint(), c));
        EXPECT_DOUBLE_EQ(copy->height(), 500.0);
        EXPECT_EQ(copy->colorIndex(), 7);
    }
    // A left-aligned text writes no alignment groups.
    AcDbText plain(c, L"x");
    EXPECT_EQ(codesOf(subclassGroups(dxfGroups(plain), L"AcDbText")), (std::vector<int>{10, 40, 1}));
    EXPECT_TRUE(subclassGroups(dxfGroups(plain), L"AcDbText", 1).empty());
}

TEST(EntityText, StyleIsTheDatabasesAndFiledByName)
{
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* text = new AcDbText(AcGePoint3d::kOrigin, L"T");
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, text), Acad::eOk);
    EXPECT_EQ(text->textStyle(), db.textstyle());
    const auto groups = dxfGroups(*text, &db);
    ASSERT_NE(findGroup(groups, 7), nullptr);
    EXPECT_EQ(findGroup(groups, 7)->text, L"Standard");
    const auto copy = dxfCopy(*text, &db);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->textStyle(), db.textstyle());
    text->close();
    space->close();
}

TEST(EntityText, ExtentsFollowTheAlignment)
{
    struct Case {
        AcDb::TextHorzMode horizontal;
        AcDb::TextVertMode vertical;
        AcGePoint3d lower, upper;
    } cases[] = {
        {AcDb::kTextLeft, AcDb::kTextBase, {100, 0, 0}, {112, 10, 0}},
        {AcDb::kTextCenter, AcDb::kTextVertMid, {-6, -5, 0}, {6, 5, 0}},
        {AcDb::kTextRight, AcDb::kTextTop, {-12, -10, 0}, {0, 0, 0}},
        {AcDb::kTextMid, AcDb::kTextBase, {-6, -5, 0}, {6, 5, 0}},
    };
    for (const Case& c : cases) {
        AcDbText text(AcGePoint3d(100, 0, 0), L"AB", AcDbObjectId::kNull, 10.0);
        text.setHorizontalMode(c.horizontal);
        text.setVerticalMode(c.vertical);
        text.setAlignmentPoint(AcGePoint3d::kOrigin);
        AcDbExtents box;
        ASSERT_EQ(text.getGeomExtents(box), Acad::eOk);
        EXPECT_TRUE(Near(box.minPoint(), c.lower)) << c.horizontal << "/" << c.vertical;
        EXPECT_TRUE(Near(box.maxPoint(), c.upper)) << c.horizontal << "/" << c.vertical;
    }
    // A wide character takes a full height.
    AcDbText wide(AcGePoint3d::kOrigin, L"轴网", AcDbObjectId::kNull, 10.0);
    AcDbExtents box;
    wide.getGeomExtents(box);
    EXPECT_NEAR(box.maxPoint().x, 20.0, 1e-9);
}

TEST(EntityText, TransformTurnsAndMirrors)
{
    AcDbText text(AcGePoint3d(10, 0, 0), L"A", AcDbObjectId::kNull, 5.0);
    centre(text, AcGePoint3d(12, 0, 0));
    ASSERT_EQ(text.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    EXPECT_TRUE(Near(text.position(), AcGePoint3d(0, 10, 0)));
    EXPECT_TRUE(Near(text.alignmentPoint(), AcGePoint3d(0, 12, 0)));
    EXPECT_NEAR(text.rotation(), kPi / 2, 1e-12);
    ASSERT_EQ(text.transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
    EXPECT_DOUBLE_EQ(text.height(), 10.0);
    EXPECT_FALSE(text.isMirroredInX());
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis);
    ASSERT_EQ(text.transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(text.isMirroredInX());
}

#include "EntityTestSupport.h"

#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

using namespace entity_test;

namespace {

class EntityBlockReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Block "TICK": a line from (1, 0) to (2, 0) with its base point at (1, 0).
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"TICK");
        block->setOrigin(AcGePoint3d(1, 0, 0));
        ASSERT_EQ(table->add(blockId, block), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
        ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
        line->close();
        block->close();
        table->close();
    }

    AcDbDatabase db;
    AcDbObjectId blockId;
};

} // namespace

TEST_F(EntityBlockReference, ExtentsAreTheBlocksPlaced)
{
    AcDbBlockReference insert(AcGePoint3d(10, 10, 0), blockId);
    insert.setScaleFactors(AcGeScale3d(2));
    insert.setRotation(kPi / 2);
    AcDbExtents box;
    ASSERT_EQ(insert.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(Near(box.minPoint(), AcGePoint3d(10, 10, 0)));
    EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(10, 12, 0)));
    EXPECT_EQ(insert.setScaleFactors(AcGeScale3d(0, 1, 1)), Acad::eInvalidInput);
    AcDbBlockReference dangling(AcGePoint3d::kOrigin, AcDbObjectId::kNull);
    EXPECT_EQ(dangling.getGeomExtents(box), Acad::eInvalidExtents);
}

TEST_F(EntityBlockReference, TransformComposesWithTheBlockTransform)
{
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePoint3d(3, 0, 0), AcGeVector3d(1, 1, 0));
    const AcGeMatrix3d cases[] = {
        AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis, AcGePoint3d(5, 5, 0)),
        AcGeMatrix3d::scaling(3, AcGePoint3d(1, 2, 0)),
        mirror,
        AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)) * mirror,
    };
    for (const AcGeMatrix3d& xform : cases) {
        AcDbBlockReference insert(AcGePoint3d(10, 10, 0), blockId);
        insert.setScaleFactors(AcGeScale3d(2, 3, 1));
        insert.setRotation(0.7);
        const AcGeMatrix3d before = insert.blockTransform();
        ASSERT_EQ(insert.transformBy(xform), Acad::eOk);
        const AcGeMatrix3d after = insert.blockTransform();
        for (const AcGePoint3d& p :
             {AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(1, 0, 1)})
            EXPECT_TRUE(Near(after * p, xform * (before * p)));
    }
}

TEST_F(EntityBlockReference, DxfNamesTheBlock)
{
    AcDbBlockReference insert(AcGePoint3d(10, 10, 0), blockId);
    insert.setRotation(kPi);
    insert.setScaleFactors(AcGeScale3d(2, 2, 1));
    const auto groups = subclassGroups(dxfGroups(insert), L"AcDbBlockReference");
    ASSERT_EQ(codesOf(groups), (std::vector<int>{2, 10, 41, 42, 50}));
    EXPECT_EQ(groups[0].text, L"TICK");
    EXPECT_DOUBLE_EQ(groups[4].real, 180.0);
    const auto copy = dxfCopy(insert, &db);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->blockTableRecord(), blockId);
    EXPECT_DOUBLE_EQ(copy->rotation(), kPi);
    EXPECT_TRUE(copy->scaleFactors().isEqualTo(AcGeScale3d(2, 2, 1)));

    std::vector<ResItem> unknown = dxfGroups(insert);
    for (ResItem& item : unknown)
        if (item.code == 2)
            item.text = L"NOSUCH";
    Acad::ErrorStatus status = Acad::eOk;
    readDxf<AcDbBlockReference>(unknown, status, &db);
    EXPECT_NE(status, Acad::eOk);
}

#include "support/AppendEntity.h"
#include "support/ScopedWorkingDatabase.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

namespace {

class EntityProbe : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(EntityProbe)
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(EntityProbe, AcDbEntity, 0, 0, 0, ENTITYPROBE, QvTest)

namespace {

class DbEntity : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"QV_轴网Aid");
        ASSERT_EQ(table->add(aidLayer, layer), Acad::eOk);
        layer->close();
        table->close();
    }

    AcDbObjectId append(AcDbEntity* entity) { return appendEntity(db.modelSpaceId(), entity); }

    AcDbDatabase db;
    AcDbObjectId aidLayer;
};

TEST_F(DbEntity, LayerByNameIsLookedUpInTheEntitysDatabase)
{
    auto* entity = new EntityProbe();
    append(entity);
    EXPECT_EQ(entity->layer(), CString(L"0"));
    EXPECT_EQ(entity->setLayer(L"qv_轴网aid"), Acad::eOk);
    EXPECT_EQ(entity->layerId(), aidLayer);
    EXPECT_EQ(entity->layer(), CString(L"QV_轴网Aid"));
    EXPECT_EQ(entity->setLayer(L"missing"), Acad::eKeyNotFound);
    EXPECT_EQ(entity->layerId(), aidLayer);
    AcDbDatabase other;
    EXPECT_EQ(entity->setLayer(other.clayer()), Acad::eWrongDatabase);
    EXPECT_EQ(entity->setLayer(db.continuousLinetype()), Acad::eWrongObjectType);
    entity->close();
}

TEST_F(DbEntity, NewEntityResolvesItsLayerInTheWorkingDatabase)
{
    {
        ScopedWorkingDatabase working(&db);
        EntityProbe loose;
        EXPECT_EQ(loose.setLayer(L"QV_轴网Aid"), Acad::eOk);
        EXPECT_EQ(loose.layerId(), aidLayer);
        EXPECT_EQ(loose.setLayer(L"missing"), Acad::eKeyNotFound);
    }
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);

    // Without a working database the name waits for the database it joins.
    auto* later = new EntityProbe();
    EXPECT_EQ(later->setLayer(L"QV_轴网Aid"), Acad::eOk);
    EXPECT_TRUE(later->layerId().isNull());
    append(later);
    EXPECT_EQ(later->layerId(), aidLayer);
    later->close();
}

TEST_F(DbEntity, DeletedWorkingDatabaseIsForgotten)
{
    auto* temporary = new AcDbDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(temporary);
    delete temporary;
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

TEST(DbColor, MethodsAndIndexes)
{
    struct Case {
        const char* what;
        Adesk::UInt32 whole;
        AcCmEntityColor::Method method;
        Adesk::UInt16 index;
    };
    const Case cases[] = {
        {"by block", 0xC1000000u, AcCmEntityColor::kByBlock, 0},
        {"by layer", 0xC0000100u, AcCmEntityColor::kByLayer, 256},
        {"index 1", 0xC3000001u, AcCmEntityColor::kByACI, 1},
        {"a bare index", 5u, AcCmEntityColor::kByACI, 5},
        {"a bare by-layer index", 256u, AcCmEntityColor::kByLayer, 256},
    };
    for (const Case& c : cases) {
        AcCmColor color;
        EXPECT_EQ(color.setColor(c.whole), Acad::eOk) << c.what;
        EXPECT_EQ(color.colorMethod(), c.method) << c.what;
        EXPECT_EQ(color.colorIndex(), c.index) << c.what;
    }
    AcCmColor color;
    EXPECT_TRUE(color.isByLayer());
    EXPECT_EQ(color.setColor(0x12345678u), Acad::eInvalidInput);
    EXPECT_TRUE(color.isByLayer());
    color.setByBlock();
    EXPECT_EQ(static_cast<int>(color.colorMethod()), 193);
    color.setRGB(255, 0, 0);
    EXPECT_TRUE(color.isByColor());
    EXPECT_EQ(color.colorIndex(), 1);
    EXPECT_EQ(color.red(), 255);
    EXPECT_EQ(color.setColorIndex(300), Acad::eBadColorIndex);
    EXPECT_TRUE(color.isByColor());
}

TEST_F(DbEntity, HighlightGraphicsAndRegenAreRecorded)
{
    auto* entity = new EntityProbe();
    const AcDbObjectId id = append(entity);
    entity->close();

    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(open, id, AcDb::kForRead), Acad::eOk);
    open->highlight();
    open->close();
    EXPECT_TRUE(entity->isHighlighted());
    ASSERT_EQ(acdbOpenAcDbEntity(open, id, AcDb::kForWrite), Acad::eOk);
    open->unhighlight();
    open->recordGraphicsModified();
    open->close();
    EXPECT_FALSE(entity->isHighlighted());
    EXPECT_EQ(entity->graphicsModifiedCount(), 1);

    const AcDbObjectId ids[2] = {id, AcDbObjectId()};
    EXPECT_EQ(acdbQueueForRegen(ids, 2), Acad::eOk);
    ASSERT_EQ(db.regenQueue().length(), 1);
    EXPECT_EQ(db.regenQueue()[0], id);
    EXPECT_EQ(acdbQueueForRegen(nullptr, 1), Acad::eInvalidInput);
}

TEST(DbEntityDeathTest, ChangingAClosedEntityEndsTheHost)
{
    AcDbDatabase db;
    auto* entity = new EntityProbe();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    space->appendAcDbEntity(entity);
    space->close();
    entity->close();
    EXPECT_DEATH(entity->setColorIndex(1), "not open for write");
}

TEST(DbExtents, BoxesGrowAndTransform)
{
    AcDbExtents box;
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.expandBy(AcGeVector3d(1, 1, 1)), Acad::eInvalidExtents);
    box.addPoint(AcGePoint3d(1, 1, 0));
    box.addPoint(AcGePoint3d(-1, 3, 0));
    EXPECT_EQ(box.minPoint(), AcGePoint3d(-1, 1, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(1, 3, 0));
    box.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
    EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(-3, -1, 0), AcGeTol()));
    EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(-1, 1, 0), AcGeTol()));
    EXPECT_EQ(box.set(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0)), Acad::eInvalidExtents);
}

// Two points whose stretch points are its own; its grips are those points
// too, as the base class answers for an entity that has no grips of its own.
class TwoPoints : public AcDbEntity {
public:
    AcGePoint3d points[2];

protected:
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override
    {
        for (const AcGePoint3d& p : points)
            stretchPoints.append(p);
        return Acad::eOk;
    }
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override
    {
        for (int i = 0; i < indices.length(); ++i)
            points[indices[i]] += offset;
        return Acad::eOk;
    }
};

TEST(DbEntityPoints, GripsAndStretchPointsReachTheEntitysOwnOverrides)
{
    TwoPoints entity;
    entity.points[1] = AcGePoint3d(10, 0, 0);
    AcGePoint3dArray grips;
    AcDbIntArray snaps;
    AcDbIntArray geometry;
    ASSERT_EQ(entity.getGripPoints(grips, snaps, geometry), Acad::eOk);
    ASSERT_EQ(grips.length(), 2);
    EXPECT_EQ(grips[1], AcGePoint3d(10, 0, 0));

    AcDbIntArray second;
    second.append(1);
    EXPECT_EQ(entity.moveGripPointsAt(second, AcGeVector3d(0, 5, 0)), Acad::eOk);
    EXPECT_EQ(entity.moveStretchPointsAt(second, AcGeVector3d(1, 0, 0)), Acad::eOk);
    AcGePoint3dArray stretched;
    ASSERT_EQ(entity.getStretchPoints(stretched), Acad::eOk);
    EXPECT_EQ(stretched[0], AcGePoint3d(0, 0, 0));
    EXPECT_EQ(stretched[1], AcGePoint3d(11, 5, 0));

    EntityProbe plain; // no points of its own
    AcGePoint3dArray none;
    EXPECT_EQ(plain.getStretchPoints(none), Acad::eNotApplicable);
    EXPECT_EQ(plain.moveStretchPointsAt(second, AcGeVector3d(1, 0, 0)), Acad::eNotApplicable);
}

} // namespace

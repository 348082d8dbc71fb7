#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbMemoryDwgFiler.h"
#include "arx/db/AcDbMemoryDxfFiler.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// A small custom entity filing a version and a point, as custom entities do.
class FilerProbe : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(FilerProbe)

public:
    AcGePoint3d at;
    double size = 0.0;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        assertReadEnabled();
        const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
        if (status != Acad::eOk)
            return status;
        filer->writeUInt16(1);
        filer->writePoint3d(at);
        filer->writeDouble(size);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        assertWriteEnabled();
        const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
        if (status != Acad::eOk)
            return status;
        Adesk::UInt16 version = 0;
        filer->readUInt16(&version);
        if (version > 1)
            return Acad::eMakeMeProxy;
        filer->readPoint3d(&at);
        filer->readDouble(&size);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbEntity::dxfOutFields(filer);
        filer->writeInt16(70, 1);
        filer->writePoint3d(10, at);
        filer->writeDouble(40, size);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
        if (status != Acad::eOk)
            return status;
        const int expected[3] = {70, 10, 40};
        for (int code : expected) {
            resbuf rb;
            filer->readItem(&rb);
            if (rb.restype != code) {
                filer->pushBackItem();
                filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", code);
                return filer->filerStatus();
            }
            if (code == 10)
                at.set(rb.resval.rpoint[0], rb.resval.rpoint[1], at.z);
            else if (code == 40)
                size = rb.resval.rreal;
        }
        return filer->filerStatus();
    }

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override
    {
        at.transformBy(xform);
        return Acad::eOk;
    }
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override
    {
        extents = AcDbExtents(at, at + AcGeVector3d(size, size, 0.0));
        return Acad::eOk;
    }
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(FilerProbe, AcDbEntity, 0, 0, 0, FILERPROBE, QvTest)

namespace {

TEST(DbDwgFiler, ValuesComeBackInOrderAndMisreadsFail)
{
    AcDbMemoryDwgFiler filer;
    filer.writeInt16(-3);
    filer.writeString(L"轴网");
    filer.writePoint3d(AcGePoint3d(1, 2, 3));
    filer.rewind();
    Adesk::Int16 small = 0;
    CString text;
    AcGePoint3d point;
    EXPECT_EQ(filer.readInt16(&small), Acad::eOk);
    EXPECT_EQ(filer.readString(text), Acad::eOk);
    EXPECT_EQ(filer.readPoint3d(&point), Acad::eOk);
    EXPECT_EQ(small, -3);
    EXPECT_EQ(text, CString(L"轴网"));
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(filer.readDouble(nullptr), Acad::eEndOfFile);

    filer.rewind();
    double wrong = 7.0;
    EXPECT_EQ(filer.readDouble(&wrong), Acad::eFilerError);
    EXPECT_EQ(wrong, 0.0);
    EXPECT_EQ(filer.readInt16(&small), Acad::eFilerError); // the status stays
}

TEST(DbDwgFiler, CustomEntityRefusesANewerVersion)
{
    FilerProbe probe;
    probe.at.set(5, 6, 7);
    AcDbMemoryDwgFiler filer(AcDb::kFileFiler);
    probe.AcDbEntity::dwgOutFields(&filer);
    filer.writeUInt16(2);
    filer.rewind();
    FilerProbe target;
    EXPECT_EQ(target.dwgInFields(&filer), Acad::eMakeMeProxy);
    EXPECT_EQ(target.at, AcGePoint3d());
}

TEST(DbDwgFiler, CloneCopiesEntityAndOwnFields)
{
    AcDbDatabase db;
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"QV_轴网dim");
    AcDbObjectId layerId;
    ASSERT_EQ(table->add(layerId, layer), Acad::eOk);
    layer->close();
    table->close();

    auto* probe = new FilerProbe();
    probe->at.set(1, 2, 3);
    probe->size = 300.0;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(probe), Acad::eOk);
    space->close();
    ASSERT_EQ(probe->setLayer(L"qv_轴网DIM"), Acad::eOk);
    probe->setColorIndex(3);
    std::unique_ptr<FilerProbe> copy(FilerProbe::cast(probe->clone()));
    probe->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->at, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(copy->size, 300.0);
    EXPECT_EQ(copy->layerId(), layerId);
    EXPECT_EQ(copy->colorIndex(), 3);
    EXPECT_FALSE(copy->isDatabaseResident());
}

TEST(DbDxfFiler, EntityRoundTripsThroughItsGroups)
{
    AcDbDatabase db;
    auto* probe = new FilerProbe();
    probe->at.set(10, 20, 0);
    probe->size = 2.5;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(probe), Acad::eOk);
    space->close();
    AcCmColor rgb;
    rgb.setRGB(10, 20, 30);
    probe->setColor(rgb);

    AcDbMemoryDxfFiler filer(&db);
    ASSERT_EQ(probe->dxfOutFields(&filer), Acad::eOk);
    probe->close();
    ASSERT_GE(filer.items().size(), 4u);
    EXPECT_EQ(filer.items()[0].code, 5);
    EXPECT_EQ(filer.items()[1].code, 330);
    EXPECT_EQ(filer.items()[1].id, db.modelSpaceId());
    EXPECT_EQ(filer.items()[2], ResItem::ofString(100, L"AcDbEntity"));
    EXPECT_EQ(filer.items()[3], ResItem::ofString(8, L"0"));

    filer.rewind();
    FilerProbe back;
    ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.at, AcGePoint3d(10, 20, 0));
    EXPECT_EQ(back.size, 2.5);
    EXPECT_TRUE(back.color() == rgb);
    EXPECT_EQ(back.ownerId(), db.modelSpaceId());
    EXPECT_TRUE(filer.atEOF());
}

TEST(DbDxfFiler, WrongGroupIsPushedBackWithAnError)
{
    AcDbMemoryDxfFiler filer;
    FilerProbe source;
    source.dxfOutFields(&filer);
    // The second own group carries 71 instead of 10.
    for (ResItem& item : filer.items()) {
        if (item.code == 10)
            item = ResItem::ofInt(71, 0);
    }
    filer.rewind();
    FilerProbe target;
    EXPECT_EQ(target.dxfInFields(&filer), Acad::eInvalidDxfCode);
    EXPECT_EQ(filer.filerStatus(), Acad::eInvalidDxfCode);
    EXPECT_EQ(filer.errorMessage(), CString(L"\nError: expected group code 10"));
    ResItem next;
    ASSERT_EQ(filer.readItem(next), Acad::eOk);
    EXPECT_EQ(next.code, 71);
}

TEST(DbDxfFiler, PushBackIsOneStepAndSubclassMarkersAreMatched)
{
    AcDbMemoryDxfFiler filer;
    filer.writeString(100, L"AcDbEntity");
    filer.writeInt16(70, 1);
    filer.rewind();
    EXPECT_EQ(filer.pushBackItem(), Acad::eInvalidInput); // nothing read yet
    EXPECT_FALSE(filer.atSubclassData(L"AcDbLine"));
    EXPECT_TRUE(filer.atSubclassData(L"AcDbEntity"));
    ResItem item;
    ASSERT_EQ(filer.readItem(item), Acad::eOk);
    EXPECT_EQ(filer.pushBackItem(), Acad::eOk);
    EXPECT_EQ(filer.pushBackItem(), Acad::eInvalidInput);
    ASSERT_EQ(filer.readItem(item), Acad::eOk);
    EXPECT_EQ(item.integer, 1);
    EXPECT_EQ(filer.readItem(item), Acad::eEndOfFile);
    EXPECT_EQ(filer.filerStatus(), Acad::eOk);
}

TEST(DbDxfFiler, NonFiniteRealsAreNotWritten)
{
    AcDbMemoryDxfFiler filer;
    EXPECT_EQ(filer.writeDouble(40, std::numeric_limits<double>::quiet_NaN()), Acad::eInvalidInput);
    EXPECT_EQ(filer.writeDouble(70, 1.0), Acad::eInvalidDxfCode);
    EXPECT_TRUE(filer.items().empty());
    EXPECT_NE(filer.filerStatus(), Acad::eOk);
}

TEST(DbEntityGeometry, TransformAndExtentsGoThroughTheVirtuals)
{
    FilerProbe probe;
    probe.at.set(1, 0, 0);
    probe.size = 2.0;
    ASSERT_EQ(probe.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0))), Acad::eOk);
    AcDbExtents box;
    ASSERT_EQ(probe.getGeomExtents(box), Acad::eOk);
    EXPECT_EQ(box.minPoint(), AcGePoint3d(1, 5, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(3, 7, 0));
}

} // namespace

#pragma once
// The base of every drawable database object.
//
// A concrete entity class:
//   class AcDbLine : public AcDbCurve {
//       ACRX_DECLARE_MEMBERS(AcDbLine)
//   ...
//   ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, LINE, AutoCAD)   (in its .cpp)
// It overrides, as needed:
//   dwgInFields / dwgOutFields   binary filing; call AcDbEntity's first. This
//                                is also how clone() copies the entity.
//   dxfInFields / dxfOutFields   DXF groups after AcDbEntity's: write
//                                writeItem(100, L"AcDbLine") first, read it
//                                back with atSubclassData(L"AcDbLine").
//   subTransformBy               transformBy calls it (after assertWriteEnabled)
//   subGetGeomExtents            getGeomExtents calls it
//   subErase                     to refuse or accompany erasing (call the base)
//   subWorldDraw, subExplode, subGetGripPoints, subMoveGripPointsAt,
//   subGetStretchPoints, subMoveStretchPointsAt, saveAs  (custom entities)
// Getters call assertReadEnabled(), setters assertWriteEnabled().

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbObject.h"
#include "arx/db/detail/SharedName.h"
#include "arx/ge/AcGeMatrix3d.h"

class AcDbExtents;
class AcGiWorldDraw;
class AcGiViewportDraw;
class AcDbGripData;

using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void*>;
using AcDbGripDataPtrArray = AcArray<AcDbGripData*>;

class AcDbEntity : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbEntity)

public:
    ~AcDbEntity() override;

    // The layer name ("0" for an entity without a layer yet).
    CString layer() const;
    AcDbObjectId layerId() const { return m_layerId; }
    // Sets the layer by name: looked up in the entity's database, or in the
    // working database for an entity not yet added. eKeyNotFound when there
    // is no such layer.
    Acad::ErrorStatus setLayer(const wchar_t* layerName, bool doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true, bool allowHiddenLayer = false);

    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    Adesk::UInt16 colorIndex() const;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, bool doSubents = true);
    AcCmEntityColor entityColor() const { return m_color.entityColor(); }

    // The linetype name ("ByLayer" for an entity without one).
    CString linetype() const;
    AcDbObjectId linetypeId() const { return m_linetypeId; }
    AcDb::Visibility visibility() const { return m_visibility; }
    // Layer, colour and linetype from the database's current settings.
    void setDatabaseDefaults();
    void setDatabaseDefaults(AcDbDatabase* database);

    // eInvalidInput, changing nothing, for a matrix with a non-finite entry.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // The points where the entity meets another (appended to points); the
    // type says whose curves count as extended (lines unbounded, arcs full
    // circles). Lines, arcs, circles and polylines meet; other entities
    // have no curves and meet nothing.
    Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                    Adesk::IntPtr thisGsMarker = 0, Adesk::IntPtr otherGsMarker = 0) const;

    // Highlighting: a display state, readable for tests.
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;
    bool isHighlighted() const { return m_highlighted; }
    // Marks the entity's graphics for redrawing when it closes.
    void recordGraphicsModified(bool setModified = true);
    int graphicsModifiedCount() const { return m_graphicsModified; }

    Adesk::Boolean worldDraw(AcGiWorldDraw* mode);
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const;
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    virtual void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType);

    // Whether a drag shows a clone of the entity (true) or the entity itself.
    bool cloneMeForDragging();

protected:
    AcDbEntity();

    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
    virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                               Adesk::IntPtr thisGsMarker, Adesk::IntPtr otherGsMarker) const;
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode);
    virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                               const int gripSize, const AcGeVector3d& curViewDir,
                                               const int bitflags) const;
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  const int bitflags);
    virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
    virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual bool subCloneMeForDragging();

    Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
    Acad::ErrorStatus subClose() override;
    void subAddedToDatabase(AcDbDatabase* database) override;

private:
    friend class AcDbDatabase;
    // Whether the entity's layer is locked (write opens are refused).
    bool isOnLockedLayer() const;
    void adoptDatabaseReferences(AcDbDatabase* database);

    AcDbObjectId m_layerId;
    AcDbObjectId m_linetypeId;
    AcCmColor m_color;
    double m_linetypeScale = 1.0;
    AcDb::Visibility m_visibility = AcDb::kVisible;
    SharedName m_layerName; // remembered for a move to another database
    SharedName m_linetypeName;
    mutable bool m_highlighted = false;
    int m_graphicsModified = 0;
};

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
// Queues the entities for regeneration (recorded in their database).
Acad::ErrorStatus acdbQueueForRegen(const AcDbObjectId* ids, Adesk::UInt32 count);

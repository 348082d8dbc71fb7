#pragma once
// The suite's border: a segment or an arc given by its start point, end
// point and bulge (tan of a quarter of the included angle; positive runs
// counterclockwise about +z), optionally attached to the entity it was made
// from. A default border is null.

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class AcDbCurve;
class AcDbPolyline;
class AcGeCurve2d;

class CGeBorder {
public:
    CGeBorder() = default;
    CGeBorder(const AcGePoint3d& start, const AcGePoint3d& end, double bulge = 0.0,
              AcDbObjectId attach = AcDbObjectId::kNull);

    bool IsNull() const { return m_bNull; }
    int IsArc() const;
    AcGePoint3d GetPointBegin() const { return m_ptBegin; }
    AcGePoint3d GetPointEnd() const { return m_ptEnd; }
    double GetBulge() const { return m_dBulge; }
    AcDbObjectId GetAttachObj() const { return m_attachId; }
    void SetAttachObj(AcDbObjectId id) { m_attachId = id; }

    // The length along the border.
    double GetLength() const;
    // The point halfway along the border.
    AcGePoint3d GetPointLCent() const;
    // The unit direction of travel there (the x axis for a border of no length).
    AcGeVector3d GetVectorLCent() const;
    // The unit direction of travel at the start point.
    AcGeVector3d GetVectorBegin() const { return GetTanVct(m_ptBegin); }
    // A new two-vertex polyline of the border; the caller deletes it.
    AcDbPolyline* GetPoly() const;

    // The centre and radius of an arc; a segment answers its midpoint and 0.
    AcGePoint3d GetCenter() const;
    double GetRadius() const;

    // The extents widened by tol on every side; 0 for a null border.
    int GetGeomExtents(AcGePoint3d& min, AcGePoint3d& max, double tol) const;
    AcDbExtents getGeomExtents() const;

    // Nonzero when the point lies on the border within tol.
    int IsPtOn(const AcGePoint3d& point, double tol) const;
    // The unit direction of travel at the foot of the point.
    AcGeVector3d GetTanVct(const AcGePoint3d& point) const;
    // The foot of the point on the border; with extend nonzero on the whole
    // line or circle.
    AcGePoint3d GetClosestPoint(const AcGePoint3d& point, int extend) const;
    // How far along the border, from its start in the direction of travel,
    // the foot of the point lies (an angle for an arc, a length for a segment).
    double GetParamOf(const AcGePoint3d& point) const;
    // Nonzero when the point lies left of the direction of travel at its foot.
    int IsLeft(const AcGePoint3d& point) const;

    // Cuts the border to run from the foot of one point to the foot of the
    // other along the same segment or arc; 0 (unchanged) when null or when
    // the two feet coincide.
    int ResignInTrack(const AcGePoint3d& from, const AcGePoint3d& to);

    // A new AcDbLine or AcDbArc (caller owns), null for a null border.
    AcDbCurve* CreateCurve() const;
    // A new AcGeLineSeg2d or AcGeCircArc2d (caller owns), null for a null border.
    AcGeCurve2d* CreateGeCurve2D() const;

    // The points (0, 1 or 2) where the horizontal, or vertical, line through
    // the point meets the border, in a and then b.
    int GetHorizonPt(const AcGePoint3d& point, AcGePoint3d& a, AcGePoint3d& b) const;
    int GetVertPt(const AcGePoint3d& point, AcGePoint3d& a, AcGePoint3d& b) const;
    // The crossings (0, 1 or 2, ends within tol count) with another border;
    // 0 when either border is null, else 1.
    int IntersectWith(const CGeBorder& other, int& count, AcGePoint3d& a, AcGePoint3d& b, double tol) const;

private:
    // The chord in the XY plane.
    double ChordLength() const;
    int MeetLine(const AcGePoint3d& through, const AcGeVector3d& direction, AcGePoint3d& a, AcGePoint3d& b) const;

    bool m_bNull = true;
    AcGePoint3d m_ptBegin;
    AcGePoint3d m_ptEnd;
    double m_dBulge = 0.0;
    AcDbObjectId m_attachId;
};

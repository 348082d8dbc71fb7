#pragma once
// A lightweight polyline: vertices in the plane of its normal (object
// coordinates at its elevation), each with the bulge of the segment that
// starts there (tan of a quarter of its angle, negative clockwise) and that
// segment's start and end width. The parameter runs from 0 at the first
// vertex by 1 per segment.

#include "arx/db/AcDbCurve.h"
#include "arx/ge/AcGeCircArc2d.h"
#include "arx/ge/AcGeCircArc3d.h"
#include "arx/ge/AcGeLineSeg2d.h"
#include "arx/ge/AcGeLineSeg3d.h"

#include <vector>

class DxfFieldReader;
struct ResItem;

class AcDbPolyline : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbPolyline)

public:
    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    AcDbPolyline();
    explicit AcDbPolyline(unsigned int numVerts);
    ~AcDbPolyline() override;

    unsigned int numVerts() const;
    // Inserts before the index (an index past the end appends). A negative
    // width takes the polyline's constant width.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // Keeps the first numVerts vertices when reusing, else empties it.
    void reset(bool reuse, unsigned int numVerts);

    // The vertex in object coordinates, or in world coordinates.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // eNotApplicable when the widths differ.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);

    // The segment that starts at the vertex; the last vertex of an open
    // polyline starts none (kPoint).
    SegType segType(unsigned int index) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
    bool hasBulges() const;
    bool hasWidth() const;
    bool isOnlyLines() const;

    Adesk::Boolean isClosed() const override;
    void setClosed(bool closed);
    bool hasPlinegen() const;
    void setPlinegen(bool plinegen);
    double elevation() const;
    void setElevation(double elevation);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    using AcDbCurve::getClosestPointTo;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    // The enclosed area (as if closed), positive whatever the direction.
    Acad::ErrorStatus getArea(double& area) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // eInvalidExtents for a polyline without vertices.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // Its segments, with their bulges, through the context's geometry.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };
    enum Flags { kClosed = 1, kPlinegen = 128 };

    bool validIndex(unsigned int index) const { return index < m_vertices.size(); }
    unsigned int numSegments() const;
    const Vertex& nextOf(unsigned int index) const;
    AcGePoint3d toWorld(const AcGePoint2d& point) const;
    AcGePoint2d toPlane(const AcGePoint3d& point) const;
    double segmentLength(unsigned int index) const;
    AcGePoint3d segmentClosestPoint(unsigned int index, const AcGePoint3d& point) const;
    bool readVertexGroup(const ResItem& item, DxfFieldReader& in, bool& constantRead, double& constant);

    std::vector<Vertex> m_vertices;
    int m_flags = 0;
    double m_constantWidth = 0.0;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
};

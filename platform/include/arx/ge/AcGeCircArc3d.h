#pragma once

#include "arx/ge/AcGeCurve3d.h"

class AcGeLinearEnt3d;

// A circular arc in space. Its parameter is the angle from the reference
// vector, counted counter-clockwise about the normal; it runs from the
// start angle to the end angle, which lies at most a full turn beyond it.
// By default the unit circle in the XY plane.
class AcGeCircArc3d : public AcGeCurve3d {
public:
    AcGeCircArc3d() = default;
    // A full circle; the reference vector is the normal's perpVector.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                  double startAngle = 0.0, double endAngle = 2.0 * kPi);
    // The arc from start through point to end.
    AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end);

    AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCircArc3d || AcGeCurve3d::isKindOf(id); }
    AcGeCircArc3d* copy() const override { return new AcGeCircArc3d(*this); }

    // Crossings with a linear entity, in its direction.
    bool intersectWith(const AcGeLinearEnt3d& line, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // Crossings with another arc; concentric coplanar arcs have none.
    bool intersectWith(const AcGeCircArc3d& arc, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint3d center() const { return m_center; }
    AcGeVector3d normal() const { return m_normal; }
    AcGeVector3d refVec() const { return m_refVec; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_endAng; }
    AcGePoint3d startPoint() const { return evalPoint(m_startAng); }
    AcGePoint3d endPoint() const { return evalPoint(m_endAng); }
    // The corners of the arc's axis-aligned bounding box.
    void getBounds(AcGePoint3d& lower, AcGePoint3d& upper) const;

    AcGeCircArc3d& setCenter(const AcGePoint3d& center);
    AcGeCircArc3d& setRadius(double radius);
    AcGeCircArc3d& setAngles(double startAngle, double endAngle);
    // The reference vector is made perpendicular to the normal.
    AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                       double startAngle, double endAngle);
    AcGeCircArc3d& set(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end);

    // Of a point off the arc: the angle of its projection from the centre.
    double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint3d evalPoint(double param) const override;
    AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint3d& point) const override;
    bool hasEndPoint(AcGePoint3d& point) const override;

private:
    double angleOf(const AcGePoint3d& point) const;
    bool isWithinAngles(double angle, const AcGeTol& tol) const;
    AcGePoint3d projected(const AcGePoint3d& point) const;
    int lineCandidates(const AcGePoint3d& origin, const AcGeVector3d& d, AcGePoint3d points[2],
                       const AcGeTol& tol) const;
    int arcCandidates(const AcGeCircArc3d& arc, AcGePoint3d points[2], const AcGeTol& tol) const;

    AcGePoint3d m_center;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    AcGeVector3d m_refVec{1.0, 0.0, 0.0};
    double m_radius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 2.0 * kPi;
};

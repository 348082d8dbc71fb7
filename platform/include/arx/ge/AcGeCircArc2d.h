#pragma once

#include "arx/ge/AcGeCurve2d.h"

class AcGeLinearEnt2d;

// A circular arc in the plane. Its parameter is the angle from the
// reference vector, counted counter-clockwise, or clockwise for a
// clockwise arc; it runs from the start angle to the end angle, which lies
// at most a full turn beyond it. By default the unit circle.
class AcGeCircArc2d : public AcGeCurve2d {
public:
    AcGeCircArc2d() = default;
    AcGeCircArc2d(const AcGePoint2d& center, double radius);
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                  const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    // The arc from start through point to end.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& point, const AcGePoint2d& end);
    // The arc from start to end with the bulge tan(sweep / 4), negative for a
    // clockwise arc; with bulgeFlag false the bulge is the arc's height over
    // its chord. A zero bulge gives a degenerate arc of radius 0.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, bool bulgeFlag = true);

    AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCircArc2d || AcGeCurve2d::isKindOf(id); }
    AcGeCircArc2d* copy() const override { return new AcGeCircArc2d(*this); }

    // Crossings with a linear entity, in its direction.
    bool intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // Crossings with another arc; concentric arcs have none.
    bool intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_endAng; }
    AcGeVector2d refVec() const { return m_refVec; }
    bool isClockWise() const { return m_clockWise; }
    AcGePoint2d startPoint() const { return evalPoint(m_startAng); }
    AcGePoint2d endPoint() const { return evalPoint(m_endAng); }
    bool isInside(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeCircArc2d& setCenter(const AcGePoint2d& center);
    AcGeCircArc2d& setRadius(double radius);
    AcGeCircArc2d& setAngles(double startAngle, double endAngle);
    AcGeCircArc2d& setRefVec(const AcGeVector2d& refVec);
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                       const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    AcGeCircArc2d& set(const AcGePoint2d& start, const AcGePoint2d& point, const AcGePoint2d& end);

    // Of a point off the arc: the angle of its direction from the centre.
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d evalPoint(double param) const override;
    AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint2d& point) const override;
    bool hasEndPoint(AcGePoint2d& point) const override;

private:
    double angleOf(const AcGePoint2d& point) const;
    bool isWithinAngles(double angle, const AcGeTol& tol) const;
    bool isClosed() const;

    AcGePoint2d m_center;
    double m_radius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 2.0 * kPi;
    AcGeVector2d m_refVec{1.0, 0.0};
    bool m_clockWise = false;
};

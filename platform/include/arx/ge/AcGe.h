#pragma once
// Names shared by the geometry classes.

namespace AcGe {

enum EntityId {
    kEntity2d,
    kEntity3d,
    kPointEnt2d,
    kPointEnt3d,
    kCurve2d,
    kCurve3d,
    kLinearEnt2d,
    kLinearEnt3d,
    kLine2d,
    kLine3d,
    kLineSeg2d,
    kLineSeg3d,
    kRay2d,
    kRay3d,
    kCircArc2d,
    kCircArc3d,
};

} // namespace AcGe

constexpr double kPi = 3.14159265358979323846;

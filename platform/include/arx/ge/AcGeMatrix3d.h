#pragma once

#include "arx/ge/AcGePoint3d.h"

// A 4x4 affine transform acting on column vectors.
class AcGeMatrix3d {
public:
    AcGeMatrix3d();

    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d& setToIdentity();
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                                const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    // Reflection in the plane through the point with the given normal.
    AcGeMatrix3d& setToMirroring(const AcGePoint3d& point, const AcGeVector3d& normal);
    // Reflection through a point.
    AcGeMatrix3d& setToMirroring(const AcGePoint3d& point);

    static AcGeMatrix3d translation(const AcGeVector3d& v);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    // From the coordinates of the plane with the normal (its axes by the
    // arbitrary-axis rule, origin at the world origin) to world coordinates,
    // and back.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
    AcGeMatrix3d inverse() const;
    double det() const;
    bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
    // The uniform scale of the linear part (the length of the image of x).
    double scale() const;
    // Whether the linear part is a rotation or reflection times one scale.
    bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;

    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    double entry[4][4];
};

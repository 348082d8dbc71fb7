#include "arxbase/QvCheck.h"

#include <cmath>

namespace {

constexpr double kTolerance = 1e-9;

AcGeVector3d column(const AcGeMatrix3d& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

bool finite(const AcGeMatrix3d& m)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (!std::isfinite(m(r, c)))
                return false;
        }
    }
    return true;
}

bool affine(const AcGeMatrix3d& m) { return m(3, 0) == 0.0 && m(3, 1) == 0.0 && m(3, 2) == 0.0 && m(3, 3) == 1.0; }

bool conformal(const AcGeMatrix3d& m)
{
    const AcGeVector3d x = column(m, 0), y = column(m, 1), z = column(m, 2);
    const double scale = x.length();
    if (!(scale > kTolerance))
        return false;
    const double tolerance = kTolerance * scale * scale;
    return std::fabs(y.length() - scale) <= kTolerance * scale && std::fabs(z.length() - scale) <= kTolerance * scale &&
           std::fabs(x.dotProduct(y)) <= tolerance && std::fabs(y.dotProduct(z)) <= tolerance &&
           std::fabs(x.dotProduct(z)) <= tolerance;
}

} // namespace

namespace QvCheck {

int IsMatrixNormal(const AcGeMatrix3d& xform) { return finite(xform) && affine(xform) && conformal(xform) ? 1 : 0; }

} // namespace QvCheck

#include "vectorview/VectorDrawable.h"

#include <cmath>

namespace {

void rotatePoint(double& x, double& y, double angle, double cx, double cy)
{
    const double dx = x - cx;
    const double dy = y - cy;
    x = cx + dx * std::cos(angle) - dy * std::sin(angle);
    y = cy + dx * std::sin(angle) + dy * std::cos(angle);
}

} // namespace

void CVectorDrawable::Rotate(double angle, double cx, double cy)
{
    rotatePoint(x1, y1, angle, cx, cy);
    if (kind == kLine)
        rotatePoint(x2, y2, angle, cx, cy);
    if (kind == kArc) {
        startAngle += angle;
        endAngle += angle;
    }
    if (kind == kText)
        rotation += angle;
}

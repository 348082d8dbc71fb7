#pragma once
// Where a preview's drawing lies in its control's window, measured point by
// point: line ends, arcs sampled along their sweep, text boxes turned about
// their corners.

#include "vectorview/VectorView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace previewtest {

struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The smallest distance from the box to the window's border less the margin.
    double slack(double width, double height, double margin) const
    {
        return std::min({left - margin, top - margin, width - margin - right, height - margin - bottom});
    }
};

// The window points of one drawable.
inline std::vector<std::pair<double, double>> windowPoints(CVectorView& view, const CVectorDrawable& d)
{
    const CVectorViewCoordTran& t = *view.GetVectorViewCoordTran();
    std::vector<std::pair<double, double>> points;
    const auto put = [&](double x, double y) { points.emplace_back(t.ToWindowX(x), t.ToWindowY(y)); };
    if (d.kind == CVectorDrawable::kLine) {
        put(d.x1, d.y1);
        put(d.x2, d.y2);
    } else if (d.kind == CVectorDrawable::kArc) {
        double sweep = d.endAngle - d.startAngle;
        while (sweep <= 0.0)
            sweep += 2.0 * std::numbers::pi;
        for (int i = 0; i <= 720; ++i) {
            const double a = d.startAngle + sweep * i / 720.0;
            put(d.x1 + d.radius * std::cos(a), d.y1 + d.radius * std::sin(a));
        }
    } else {
        const CSize size = view.GetTextSize(d.text);
        const double c = std::cos(d.rotation), s = std::sin(d.rotation);
        for (const auto& [u, v] : {std::pair{0.0, 0.0},
                                   {double(size.cx), 0.0},
                                   {double(size.cx), double(-size.cy)},
                                   {0.0, double(-size.cy)}})
            put(d.x1 + u * c - v * s, d.y1 + u * s + v * c);
    }
    return points;
}

// The box of the first count drawables (all when negative); those outside
// the window less the margin are named in outside.
inline Box drawingBox(CVectorView& view, double width, double height, double margin, std::string* outside = nullptr,
                      int count = -1)
{
    Box box;
    const CGraphicDocument& drawing = *view.GetDocument();
    const int n = count < 0 ? drawing.GetCount() : std::min(count, drawing.GetCount());
    for (int i = 0; i < n; ++i) {
        Box one;
        for (const auto& [x, y] : windowPoints(view, drawing.GetAt(i)))
            one.add(x, y);
        box.add(one.left, one.top);
        box.add(one.right, one.bottom);
        if (outside != nullptr && one.slack(width, height, margin) < -1e-6 && outside->size() < 400)
            *outside += "#" + std::to_string(i) + " " + drawing.GetAt(i).text.ToUtf8() + " at (" +
                        std::to_string(one.left) + "," + std::to_string(one.top) + ")-(" + std::to_string(one.right) +
                        "," + std::to_string(one.bottom) + "); ";
    }
    return box;
}

} // namespace previewtest

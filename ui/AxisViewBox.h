#pragma once
// The box in window pixels that the drawing of a vector view covers: the
// ends of its lines, the extreme points of its arcs and the turned boxes of
// its texts.

#include "vectorview/VectorView.h"

#include <functional>
#include <limits>

class CAxisViewBox {
public:
    // Adds the view's drawing; a text covers the size the measure gives it.
    void AddDrawing(CVectorView& view, const std::function<CSize(const CString&)>& measure);
    // Whether the box lies inside a window of the size less the margin on
    // every side; an empty box does.
    bool IsWithin(double width, double height, double margin) const;

private:
    void AddPoint(const CVectorViewCoordTran& tran, double x, double y);
    void AddArc(const CVectorViewCoordTran& tran, const CVectorDrawable& arc);
    void AddText(const CVectorViewCoordTran& tran, const CVectorDrawable& text, const CSize& size);

    double m_left = std::numeric_limits<double>::infinity();
    double m_top = std::numeric_limits<double>::infinity();
    double m_right = -std::numeric_limits<double>::infinity();
    double m_bottom = -std::numeric_limits<double>::infinity();
};

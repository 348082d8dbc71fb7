#pragma once
// One object of a vector view's display list, in control coordinates (y up).

#include "vectorview/GdiplusColor.h"

#include "mfc/String.h"

class CVectorDrawable {
public:
    enum Kind { kLine, kArc, kText };

    Kind kind = kLine;
    double x1 = 0.0; // line start, arc centre, text upper-left corner
    double y1 = 0.0;
    double x2 = 0.0; // line end
    double y2 = 0.0;
    double radius = 0.0;
    double startAngle = 0.0; // radians, counter-clockwise
    double endAngle = 0.0;
    double rotation = 0.0; // of a text, radians
    double textSize = 0.0;
    CString text;
    Gdiplus::Color color;

    // Turns the object about a point by the angle (radians).
    void Rotate(double angle, double cx, double cy);
};

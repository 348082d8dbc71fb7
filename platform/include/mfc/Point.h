#pragma once
// MFC's point.

#include "win/WinUser.h"

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int px, int py)
    {
        x = px;
        y = py;
    }
};

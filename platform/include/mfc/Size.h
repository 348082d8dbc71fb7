#pragma once
// MFC's size.

#include "win/WinUser.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int width, int height)
    {
        cx = width;
        cy = height;
    }
};

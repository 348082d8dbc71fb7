#include "project/ProjectVar.h"

CProjectVar* CProjectVar::Instance()
{
    static CProjectVar settings;
    return &settings;
}

void CProjectVar::SetPixelArea(double x, double y)
{
    if (x > 0.0 && y > 0.0) {
        m_pixelX = x;
        m_pixelY = y;
    }
}

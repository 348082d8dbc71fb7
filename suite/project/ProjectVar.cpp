#include "project/ProjectVar.h"

namespace {

double g_pixelX = 0.0;
double g_pixelY = 0.0;
int g_variegated = 0;
int g_show3D = 0;

} // namespace

void CProjectVar::SetPixelArea(double x, double y)
{
    g_pixelX = x;
    g_pixelY = y;
}

double CProjectVar::GetPixelAreaX() { return g_pixelX; }

double CProjectVar::GetPixelAreaY() { return g_pixelY; }

int CProjectVar::IsDeal3DVariegated() { return g_variegated; }

void CProjectVar::SetDeal3DVariegated(int variegated) { g_variegated = variegated; }

int CProjectVar::Get3DShow() { return g_show3D; }

void CProjectVar::Set3DShow(int show) { g_show3D = show; }

#pragma once
// The current view of the host's drawing window, as ZOOM and PAN leave it:
// its centre and height in drawing units and the window's size in pixels.
// acedGetVar reads it as VIEWCTR, VIEWSIZE, SCREENSIZE and CVPORT; the
// graphics view (acgsGetGsView) derives its pixel size from it. It also
// says whether the host is dragging (acedIsDragging).

#include "arx/ge/AcGePoint3d.h"

class ViewState {
public:
    static void Set(const AcGePoint3d& center, double height);
    static void SetScreenSize(double widthPixels, double heightPixels);
    static AcGePoint3d Center();
    static double Height();
    static double ScreenWidth();
    static double ScreenHeight();
    // The width in drawing units that the window's proportions give.
    static double Width();
    static int Viewport();
    static void SetDragging(bool dragging);
    static bool IsDragging();
    // Back to the view a new session starts with.
    static void Reset();
};

#pragma once
// The host's view and history commands. ZOOM (a window, Extents/All or
// Previous) and PAN change the view of the drawing window and send the
// window messages the host's message loop would: two wheel turns for a
// zoom, then one mouse move. VIEWINFO prints the view. REGEN reports the
// regeneration, AREA only runs (its reactors hear it start and end), and
// UNDO tells that nothing is undone: this host keeps no undo history.

#include "arx/ge/AcGePoint3d.h"

class ViewCommands {
public:
    static void Register(const wchar_t* group);
    // The host's frame in front and its drawing window's size in pixels.
    static void StartUp();

private:
    static void Zoom();
    static void Pan();
    static void ViewInfo();
    static void Regen();
    static void Area();
    static void Undo();

    static void ZoomKeyword();
    static bool ZoomExtents();
    // The view of the centre and height; the one before is kept for ZOOM Previous.
    static void ChangeView(const AcGePoint3d& center, double height, bool zoom);
};

#pragma once
// What the entities of application classes (custom entities, such as the
// floating axis symbols and their manager) draw through worldDraw, written
// beside a saved drawing as "<drawing>.marks": other DXF readers cannot
// draw those entities, and a picture of the drawing lays the file over it
// (scripts/render_png.py --overlay).

#include "mfc/String.h"

class AcDbDatabase;
class AcDbEntity;

class DrawnOverlay {
public:
    // The overlay file of a drawing: its path with the extension ".marks".
    static CString PathFor(const CString& drawing);
    // Records the model-space entities of application classes into the
    // file (an empty file when there are none); false when it cannot be
    // written.
    static bool Write(AcDbDatabase* db, const CString& path);

private:
    static bool IsHostClass(const AcDbEntity* entity);
};

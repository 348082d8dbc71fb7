#pragma once
// What the entities of application classes (custom entities, such as the
// floating axis symbols and their manager) draw through worldDraw, written
// beside a saved drawing as "<drawing>.marks": other DXF readers cannot
// draw those entities, and a picture of the drawing lays the file over it
// (scripts/render_png.py --overlay).

#include "mfc/String.h"

#include <string>

class AcDbDatabase;
class AcDbEntity;

class DrawnOverlay {
public:
    // The overlay file of a drawing: its path with the extension ".marks".
    static CString PathFor(const CString& drawing);
    // What the model-space entities of application classes draw, as the
    // overlay file's text (empty when there are none).
    static std::string Text(AcDbDatabase* db);

private:
    static bool IsHostClass(const AcDbEntity* entity);
};

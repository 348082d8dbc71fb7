#pragma once
// The host's document commands: NEW, OPEN and SAVE, SAVEAS (DXF, with what
// custom entities draw beside it: DrawnOverlay), QUIT.

#include "mfc/String.h"

class FileCommands {
public:
    static void Register(const wchar_t* group);
    // The drawing of the file (DXF) as the current document; false with
    // nothing opened when it cannot be read.
    static bool OpenDrawing(const CString& path);

private:
    static void New();
    static void Open();
    static void Save();
    static void SaveAs();
    static void Quit();
    static void SaveTo(const CString& path);
};

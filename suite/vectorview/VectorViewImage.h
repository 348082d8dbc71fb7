#pragma once
// Pictures of a vector view's display list as the window shows it: SVG
// text, or a PNG image drawn through cairo, on a black background.

#include "vectorview/VectorView.h"

class CVectorViewImage {
public:
    // The SVG document of the view's window, width and height its client area.
    static CString ToSvg(CVectorView& view);
    // Answers 1 when the file was written, 0 with the old file as it was
    // and the reason in error.
    static int SaveSvg(CVectorView& view, const CString& path, CString* error = nullptr);
    static int SavePng(CVectorView& view, const CString& path, CString* error = nullptr);
    // The vector view attached to the window, written as PNG when the path
    // ends in ".png" (any case), else as SVG; 0 when the window holds no view.
    static int Save(HWND window, const CString& path, CString* error = nullptr);
};

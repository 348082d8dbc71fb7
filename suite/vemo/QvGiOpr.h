#pragma once
// The suite's drawing helpers for custom entities.

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"
#include "mfc/String.h"

class AcGiWorldDraw;

class CQvGiOpr {
public:
    static const wchar_t* const kFontName;

    // How DrawEntText writes a text. align and mode are the suite's layout
    // codes, passed on as they are; color is a colour index (256 by layer).
    struct TextStyle {
        AcGePoint3d position;
        AcGeVector3d direction{1.0, 0.0, 0.0};
        AcGeVector3d normal{0.0, 0.0, 1.0};
        int align = 1;
        int color = 256;
        int mode = 0;
        double height = 150.0;
        CString fontName = kFontName;
    };

    // Draws the text at the style's position, along its direction, with its
    // height and colour, into the context: 1, or 0 without a context. The
    // points are the suite's further anchors; this stand-in draws none.
    static int DrawEntText(AcGiWorldDraw* context, const CString& text, const TextStyle& style,
                           const AcGePoint3dArray& points);
};

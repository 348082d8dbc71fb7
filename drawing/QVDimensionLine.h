#pragma once
// The numbered end of an axis: an extension line from start to end, then
// beyond the end a tick, a circle of radius 500 (the bubble) and the axis
// number centred in it. All four carry the tag; the circle's kind is
// kind - 2 + 0x100, the text's kind - 2 + 0x80.

#include "drawing/QVLine.h"

class CQVDimensionLine : public CQVLine {
public:
    CQVDimensionLine();
    CQVDimensionLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer, const CString& number);
    ~CQVDimensionLine() override;

    int Create() override;
    // Tick, circle and number: 0, 1001 when one could not be drawn, or the
    // status of reopening the text to centre it.
    int CreateBubble();
};

#pragma once
// The grid preview: draws one grid definition as a schematic picture into a
// vector view control, centred and at the largest scale at which the whole
// picture fits the control less a 4-pixel margin, the table on show highlighted,
// numbers and dimension chains only on the sides whose dimensions are on,
// the insertion point marked and the picture turned as the grid will be.
// Offsets and mark sizes are in pixels whatever the grid's size. The caller
// empties the control's drawing first; the drawer only adds to it.

#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"
#include "vectorview/VectorView.h"

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

#include <functional>

class CGeAxis_Arc;
class CGeAxis_Line;

class CAxisView {
public:
    explicit CAxisView(CVectorView* view);
    virtual ~CAxisView();

    void SetCurrentTable(int table) { m_nCurrentTable = table; }
    int GetCurrentTable() const { return m_nCurrentTable; }
    void SetScale(double scale) { m_dScale = scale; }
    double GetScale() const { return m_dScale; }
    double GetTextSize() const { return m_dTextSize; }

    // Draw nothing for a definition of the other kind, and nothing for a
    // grid whose extent is 0 or below or a control without an area (no
    // scale can fit them).
    void DrawLineGridPreview(CAxisXML_Line* definition);
    void DrawArcGridPreview(CAxisXML_Arc* definition);

    void AddLine(const AcGePoint3d& start, const AcGePoint3d& end, Gdiplus::Color color);
    void AddArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, Gdiplus::Color color);
    void DrawNumberCircle(const AcGePoint3d& centre, double radius, Gdiplus::Color color);
    void AddCenteredText(const AcGePoint3d& point, const CString& text, Gdiplus::Color color);
    AcGePoint3d OffsetPoint(const AcGePoint3d& point, const AcGeVector3d& direction, double pixels) const;
    static void FormatTrimmedNumber(double value, int decimals, CString& text);
    int IsLinePageShown(const CAxisXML_Line& definition, int kind) const;
    int IsArcPageShown(const CAxisXML_Arc& definition, int kind) const;
    void DrawCrossLines(const AcGePoint3d& point, Gdiplus::Color color);

private:
    void PaintLineGrid(const CAxisXML_Line& grid, CGeAxis_Line& generator, double width, double height);
    void PaintArcGrid(CAxisXML_Arc& grid, CGeAxis_Arc& generator, double width, double height);
    void DrawAxisCross(double width, double height);
    double FitScale(double guess, double width, double height, const std::function<void()>& paint);
    CSize TextSize(const CString& text) const;
    Gdiplus::Color LineHighlight(int kind) const;
    Gdiplus::Color Highlighted(bool on) const { return on ? m_highlightColor : m_normalColor; }
    // Width and height of the control's window in pixels.
    void ControlSize(double& width, double& height) const;
    void SetOrigin(double originX, double originY);
    // The two ticks, the two slashes and the line of a dimension, then its length.
    void DrawDimensionMarks(const AcGePoint3d& first, const AcGePoint3d& second, const AcGeVector3d& tick,
                            Gdiplus::Color color);
    void DrawTick(const AcGePoint3d& point, const AcGeVector3d& tick, Gdiplus::Color color);
    void FinishDraw(bool drawn);

    Gdiplus::Color m_normalColor;
    Gdiplus::Color m_highlightColor;
    CVectorView* m_pView;
    // Where the drawing goes: the control, or a drawing measured for the fit.
    CVectorView* m_pTarget;
    double m_dScale = 1.0;
    int m_nCurrentTable = 0;
    double m_dTextSize = 100.0;
};

#pragma once
// The suite's vector view control: a window that shows a display list of
// lines, arcs and texts through its coordinate transform. Texts are placed
// by their upper-left corner and measured in fixed cells of the platform's
// text metrics.

#include "vectorview/GraphicDocument.h"
#include "vectorview/VectorViewCoordTran.h"

#include "arx/ge/AcGePoint2d.h"
#include "mfc/Size.h"
#include "mfc/Wnd.h"

class CVectorView : public CWnd {
    DECLARE_DYNCREATE(CVectorView)
public:
    CVectorView();
    ~CVectorView() override;

    CVectorDrawable* AddLine(const AcGePoint2d& start, const AcGePoint2d& end, Gdiplus::Color color,
                             const CString& layer, const CString& tag, int style, int visible);
    CVectorDrawable* AddArc(const AcGePoint2d& centre, float radius, float startAngle, float endAngle,
                            Gdiplus::Color color, const CString& layer, const CString& tag, int style, int visible);
    CVectorDrawable* AddText(const AcGePoint2d& corner, const CString& text, double size, Gdiplus::Color color,
                             int visible);
    // Turns what was drawn so far about the centre; later objects are not turned.
    void transformBy(double angle, const AcGePoint2d& centre);

    CVectorViewCoordTran* GetVectorViewCoordTran() { return &m_coordTran; }
    CGraphicDocument* GetDocument() { return &m_document; }
    CSize GetTextSize(const CString& text) const;

private:
    CVectorViewCoordTran m_coordTran;
    CGraphicDocument m_document;
};

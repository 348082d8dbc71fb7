#include "vectorview/VectorView.h"
#include "vectorview/VectorViewParm.h"

#include "win/WinGdi.h"

IMPLEMENT_DYNCREATE(CVectorView, CWnd)
IMPLEMENT_DYNCREATE(CVectorViewParm, CVectorView)

CVectorView::CVectorView() = default;
CVectorView::~CVectorView() = default;

CVectorDrawable* CVectorView::AddLine(const AcGePoint2d& start, const AcGePoint2d& end, Gdiplus::Color color,
                                      const CString&, const CString&, int, int)
{
    CVectorDrawable line;
    line.kind = CVectorDrawable::kLine;
    line.x1 = start.x;
    line.y1 = start.y;
    line.x2 = end.x;
    line.y2 = end.y;
    line.color = color;
    return m_document.Add(line);
}

CVectorDrawable* CVectorView::AddArc(const AcGePoint2d& centre, float radius, float startAngle, float endAngle,
                                     Gdiplus::Color color, const CString&, const CString&, int, int)
{
    CVectorDrawable arc;
    arc.kind = CVectorDrawable::kArc;
    arc.x1 = centre.x;
    arc.y1 = centre.y;
    arc.radius = radius;
    arc.startAngle = startAngle;
    arc.endAngle = endAngle;
    arc.color = color;
    return m_document.Add(arc);
}

CVectorDrawable* CVectorView::AddText(const AcGePoint2d& corner, const CString& text, double size, Gdiplus::Color color,
                                      int)
{
    CVectorDrawable label;
    label.kind = CVectorDrawable::kText;
    label.x1 = corner.x;
    label.y1 = corner.y;
    label.text = text;
    label.textSize = size;
    label.color = color;
    return m_document.Add(label);
}

void CVectorView::transformBy(double angle, const AcGePoint2d& centre)
{
    m_document.TransformBy(angle, centre.x, centre.y);
}

CSize CVectorView::GetTextSize(const CString& text) const
{
    return CSize(text.GetLength() * kTextCellWidth, kTextCellHeight);
}

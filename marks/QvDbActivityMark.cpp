#include "marks/QvDbActivityMark.h"

ACRX_DXF_DEFINE_MEMBERS(CQvDbActivityMark, AcDbEntity, 29, 63, 1, QVDBACTIVITYMARK, Kestrum)

CQvDbActivityMark::CQvDbActivityMark(const CString& number, AcDbObjectId axisLine, int kind)
    : m_strText(L"$" + number), m_hOwner(axisLine.handle()), m_nKind(kind)
{
}

CString CQvDbActivityMark::GetMarkText() const
{
    return m_strText.Left(1) == L"$" ? m_strText.Mid(1) : m_strText;
}

void CQvDbActivityMark::SetMarkText(const CString& number) { m_strText = L"$" + number; }

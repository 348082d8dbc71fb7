#include "grid/GeAxis.h"

#include "arx/ge/AcGe.h"
#include "base/QvCommon.h"
#include "win/Crt.h"

#include <climits>
#include <cmath>

namespace {

template <class Records, class PointOf>
void takeInPoints(const Records& records, CGePointIndex& index, PointOf pointOf)
{
    const double tolerance = AcGeContext::gTol.equalPoint();
    if (records.GetSize() < index.GetCount() || index.GetTolerance() != tolerance)
        index.Reset(tolerance);
    for (int i = index.GetCount(); i < records.GetSize(); ++i)
        index.Add(pointOf(records[i]), i);
}

} // namespace

CGeAxis::CGeObjectBase::CGeObjectBase(int kind, const CString& text1, const CString& text2)
    : m_nKind(kind),
      m_strText1(text1),
      m_strText2(text2)
{
}

CString CGeAxis::CGeObjectBase::GetText1() const { return m_strText1; }

CGeAxis::CGeAxisLine::CGeAxisLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer, int kind,
                                  const CString& number)
    : CGeObjectBase(kind, number, number),
      m_ptStart(start),
      m_ptEnd(end),
      m_strLayer(layer)
{
}

CGeAxis::CGeAxisArc::CGeAxisArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                                const AcGeVector3d& normal, int kind, const CString& text1, const CString& text2)
    : CGeObjectBase(kind, text1, text2),
      m_ptCenter(center),
      m_vecNormal(normal),
      m_dRadius(radius),
      m_dStartAngle(startAngle),
      m_dEndAngle(endAngle)
{
}

CGeAxis::CGeAxisDimension::CGeAxisDimension(const AcGePoint3d& first, const AcGePoint3d& second, const CString& layer,
                                            int kind, const CString& text1, const CString& text2)
    : CGeObjectBase(kind, text1, text2),
      m_ptFirst(first),
      m_ptSecond(second),
      m_strLayer(layer)
{
}

CGeAxis::CGeAxisDimensionArrow::CGeAxisDimensionArrow(const AcGePoint3d& point, const AcGeVector3d& direction,
                                                      const CString& layer, int kind, const CString& text)
    : CGeObjectBase(kind, text, text),
      m_ptPoint(point),
      m_vecDirection(direction),
      m_strLayer(layer)
{
}

CGeAxis::CGeAxisDimensionArrow::~CGeAxisDimensionArrow() = default;

CGeAxis::CGeAxis() : m_dTextSize(250.0), m_dOffsetBase(500.0) {}

CGeAxis::~CGeAxis() = default;

void CGeAxis::Analyse() {}

AcGePoint3d CGeAxis::GetBasePoint() { return m_ptBase; }

AcGePoint3d CGeAxis::GetInsertPoint() { return m_ptInsert; }

double CGeAxis::GetTextSize() { return m_dTextSize; }

double CGeAxis::GetOffsetBase() { return m_dOffsetBase; }

void CGeAxis::SetLineLayer(CString layer) { m_strLineLayer = layer; }

void CGeAxis::SetOffstBase(double step) { m_dOffsetBase = step; }

void CGeAxis::TransformBy_XYAngle(AcGePoint3d base, AcGePoint3d& point, float angle)
{
    const double a = static_cast<double>(angle) / 180.0 * kPi;
    const AcGeVector3d d = point - base;
    point.set(base.x + d.x + d.y * std::cos(a), base.y + d.y * std::sin(a), base.z + d.z);
}

int CGeAxis::IsLineExist(CString number)
{
    TakeInAxisLines();
    return m_duplicates.lineNumbers.count(number) != 0 ? 1 : 0;
}

int CGeAxis::IsDimensionExist(AcGePoint3d a, AcGePoint3d b)
{
    TakeInDimensions();
    auto joins = [this](const AcGePoint3d& first, const AcGePoint3d& second) {
        return [this, &first, &second](int record) {
            const CGeAxisDimension& dim = m_arrDimensions[record];
            return dim.m_ptFirst.isEqualTo(first) && dim.m_ptSecond.isEqualTo(second);
        };
    };
    const CGePointIndex& starts = m_duplicates.dimensionStarts;
    return starts.AnyNear(a, joins(a, b)) || starts.AnyNear(b, joins(b, a)) ? 1 : 0;
}

int CGeAxis::IsDimLineExist(CString text, AxisLineType kind)
{
    TakeInExtensionLines();
    const auto found = m_duplicates.extensionKinds.find(text);
    if (found == m_duplicates.extensionKinds.end())
        return 0;
    for (int k : found->second) {
        if (k == kind)
            return 1;
    }
    return 0;
}

int CGeAxis::IsArrowExist(AcGePoint3d point)
{
    TakeInArrows();
    return m_duplicates.arrowPoints.AnyNear(
               point, [this, &point](int record) { return m_arrArrows[record].m_ptPoint.isEqualTo(point); })
               ? 1
               : 0;
}

void CGeAxis::ForgetDuplicateIndexes() { m_duplicates = DuplicateIndexes(); }

// Each index starts again when its list got shorter, and a point index when
// the global tolerance changed, since its cells are of the tolerance's size.
void CGeAxis::TakeInAxisLines()
{
    DuplicateIndexes& d = m_duplicates;
    if (m_arrAxisLines.GetSize() < d.lines) {
        d.lineNumbers.clear();
        d.lines = 0;
    }
    for (; d.lines < m_arrAxisLines.GetSize(); ++d.lines)
        d.lineNumbers.insert(m_arrAxisLines[d.lines].m_strText1);
}

void CGeAxis::TakeInExtensionLines()
{
    DuplicateIndexes& d = m_duplicates;
    if (m_arrExtensionLines.GetSize() < d.extensionLines) {
        d.extensionKinds.clear();
        d.extensionLines = 0;
    }
    for (; d.extensionLines < m_arrExtensionLines.GetSize(); ++d.extensionLines) {
        const CGeAxisLine& line = m_arrExtensionLines[d.extensionLines];
        d.extensionKinds[line.m_strText1].push_back(line.m_nKind);
    }
}

void CGeAxis::TakeInDimensions()
{
    takeInPoints(m_arrDimensions, m_duplicates.dimensionStarts,
                 [](const CGeAxisDimension& dim) { return dim.m_ptFirst; });
}

void CGeAxis::TakeInArrows()
{
    takeInPoints(m_arrArrows, m_duplicates.arrowPoints,
                 [](const CGeAxisDimensionArrow& arrow) { return arrow.m_ptPoint; });
}

bool CGeAxis::TruncateToInt(double value, int& result)
{
    if (!std::isfinite(value) || value <= static_cast<double>(INT_MIN) - 1.0 ||
        value >= static_cast<double>(INT_MAX) + 1.0)
        return false;
    result = static_cast<int>(value);
    return true;
}

CString CGeAxis::IncreaseAxisNum(CString number)
{
    if (qvcommon::IsNumeric(number)) {
        const int value = _wtoi(number);
        // _wtoi saturates: the successor of the largest int has no text.
        if (value == INT_MAX)
            return CString(L"-1");
        return qvcommon::CStr(value + 1);
    }
    if (number.GetLength() == 1) {
        const wchar_t c = number[0];
        if ((c >= L'a' && c <= L'y') || (c >= L'A' && c <= L'Y'))
            return CString(static_cast<wchar_t>(c + 1));
    }
    return CString(L"-1");
}

#include "grid/GeAxis_Arc.h"

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"
#include "grid/AxisNum.h"
#include "win/Crt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

const AcGeVector3d kNormal(0, 0, 1);

// Divide first: degrees * (pi / 180) rounds differently.
double Radians(float degrees) { return static_cast<double>(degrees) / 180.0 * kPi; }

bool FitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

} // namespace

CGeAxis_Arc::CGeAxis_Arc() = default;

CGeAxis_Arc::CGeAxis_Arc(CAxisXML_Arc definition) { m_definition = definition; }

CGeAxis_Arc::~CGeAxis_Arc() = default;

void CGeAxis_Arc::Analyse()
{
    m_dTextSize = 250.0;
    GenerateArcGrid(m_strLineLayer);
}

double CGeAxis_Arc::GetTotalAngle()
{
    double total = 0.0;
    const int rows = m_definition.GetGridRowCount(CAxisXML::PAGE_YXJ);
    for (int i = 0; i < rows; ++i) {
        const int count = m_definition.GetGridValueAsInteger(CAxisXML::PAGE_YXJ, i, L"num");
        const float angle = m_definition.GetGridValueAsFloat(CAxisXML::PAGE_YXJ, i, L"angle");
        total += static_cast<float>(count) * angle;
    }
    return total;
}

double CGeAxis_Arc::TotalRadius()
{
    double total = 0.0;
    const int rows = m_definition.GetGridRowCount(CAxisXML::PAGE_RADIUSJS);
    for (int i = 0; i < rows; ++i) {
        const int count = _wtoi(m_definition.GetGridValueAsString(CAxisXML::PAGE_RADIUSJS, i, L"num"));
        const double depth = _wtof(m_definition.GetGridValueAsString(CAxisXML::PAGE_RADIUSJS, i, L"radiusjs"));
        total += count * depth;
    }
    return total;
}

bool CGeAxis_Arc::AreInputsInRange(double& totalAngle, double& totalDepth)
{
    const struct {
        CAxisXML::PAGE page;
        const wchar_t* column;
    } families[] = {{CAxisXML::PAGE_YXJ, L"angle"}, {CAxisXML::PAGE_RADIUSJS, L"radiusjs"}};
    for (const auto& family : families) {
        long long axes = 1;
        const int rows = m_definition.GetGridRowCount(family.page);
        for (int i = 0; i < rows; ++i) {
            axes += std::max(m_definition.GetGridValueAsInteger(family.page, i, L"num"), 1);
            const float spacing = m_definition.GetGridValueAsFloat(family.page, i, family.column);
            if (axes > kMaxFamilyAxes || !std::isfinite(spacing))
                return false;
        }
    }
    const double step = GetOffsetBase();
    const float innerRadius = m_definition.GetMinRadius();
    totalAngle = GetTotalAngle();
    totalDepth = TotalRadius();
    return FitsFloat(totalAngle) && FitsFloat(totalDepth) && std::isfinite(innerRadius) &&
           std::isfinite(innerRadius + static_cast<float>(totalDepth)) && TruncateToInt(step, m_steps.one) &&
           TruncateToInt(2.0 * step, m_steps.two) && TruncateToInt(3.0 * step, m_steps.three);
}

CGeAxis_Arc::FamilyRow CGeAxis_Arc::ReadFamilyRow(CAxisXML::PAGE page, int row, const wchar_t* spacingColumn)
{
    FamilyRow r;
    r.spacing = m_definition.GetGridValueAsFloat(page, row, spacingColumn);
    r.count = m_definition.GetGridValueAsInteger(page, row, L"num");
    r.first = m_definition.GetGridValueAsString(page, row, L"qsaxis");
    r.last = m_definition.GetGridValueAsString(page, row, L"zzaxis");
    return r;
}

CGeAxis_Arc::FamilyEnds CGeAxis_Arc::ReadFamilyEnds(CAxisXML::PAGE page)
{
    FamilyEnds ends;
    const int rows = m_definition.GetGridRowCount(page);
    if (rows > 0) {
        ends.first = m_definition.GetGridValueAsString(page, 0, L"QSAxis");
        ends.last = m_definition.GetGridValueAsString(page, rows - 1, L"ZZAxis");
    }
    return ends;
}

AcGePoint3d CGeAxis_Arc::RotatedAboutBase(AcGePoint3d point, double angle) const
{
    AcGeMatrix3d rotation;
    rotation.setToRotation(angle, kNormal, m_ptBase);
    return point.transformBy(rotation);
}

void CGeAxis_Arc::GenerateArcGrid(CString layer)
{
    double angleSum = 0.0;
    double depthSum = 0.0;
    if (!AreInputsInRange(angleSum, depthSum))
        return;
    const float totalAngle = static_cast<float>(angleSum);
    const float totalDepth = static_cast<float>(depthSum);
    const float innerRadius = m_definition.GetMinRadius();
    const float outerRadius = innerRadius + totalDepth;
    GenerateRadialLines(layer, innerRadius, outerRadius);
    GenerateArcs(totalAngle, innerRadius);
    PlaceInsertPoint(totalAngle, innerRadius, outerRadius);
}

void CGeAxis_Arc::GenerateRadialLines(const CString& layer, float innerRadius, float outerRadius)
{
    const CAxisXML::PAGE page = CAxisXML::PAGE_YXJ;
    const int forward = m_definition.GetAutoZH() & 2;
    const CAxisNum axisNum;
    AcGePoint3d inner = m_ptBase + AcGeVector3d(innerRadius, 0, 0);
    AcGePoint3d outer = m_ptBase + AcGeVector3d(outerRadius, 0, 0);
    double phi = 0.0;
    const int rows = m_definition.GetGridRowCount(page);
    for (int i = 0; i < rows; ++i) {
        const FamilyRow row = ReadFamilyRow(page, i, L"angle");
        if (i == 0) {
            AddNumberTag(outer, AcGeVector3d(1, 0, 0), row.first, kArcGroup, true);
            m_arrAxisLines.Add(CGeAxisLine(inner, outer, layer, kRadialAxisLine, row.first));
        }
        CString number = row.first;
        for (int j = 0; j < row.count; ++j) {
            const double previousPhi = phi;
            phi += Radians(row.spacing);
            const CString previous = number;
            number = (j == row.count - 1) ? row.last : axisNum.StepNumber(number, forward);
            inner = RotatedAboutBase(inner, Radians(row.spacing));
            outer = RotatedAboutBase(outer, Radians(row.spacing));
            m_arrAxisLines.Add(CGeAxisLine(inner, outer, layer, kRadialAxisLine, number));
            AddAngleDimension(m_ptBase, outerRadius, previousPhi, phi, previous, number, kOneStep);
            AddNumberTag(outer, outer - inner, number, kArcGroup, i == rows - 1 && j == row.count - 1);
        }
    }
    const FamilyEnds ends = ReadFamilyEnds(page);
    AddAngleDimension(m_ptBase, outerRadius, 0.0, phi, ends.first, ends.last, kWholeGrid);
}

void CGeAxis_Arc::GenerateArcs(float totalAngle, float innerRadius)
{
    const CAxisXML::PAGE page = CAxisXML::PAGE_RADIUSJS;
    const int forward = m_definition.GetAutoZH() & 2;
    const bool endSide = m_definition.GetJSBZAt() == 1;
    const double sweep = Radians(totalAngle);
    const CAxisNum axisNum;
    auto toSide = [&](const AcGePoint3d& point) { return endSide ? RotatedAboutBase(point, sweep) : point; };
    AcGeVector3d side(0, -1, 0);
    if (endSide)
        side = AcGeVector3d(0, 1, 0).rotateBy(sweep, kNormal);

    double radius = innerRadius;
    const AcGePoint3d start = m_ptBase + AcGeVector3d(innerRadius, 0, 0);
    AcGePoint3d cur = start;
    const int rows = m_definition.GetGridRowCount(page);
    for (int i = 0; i < rows; ++i) {
        const FamilyRow row = ReadFamilyRow(page, i, L"radiusjs");
        if (i == 0) {
            AddNumberTag(toSide(cur), side, row.first, kRadialGroup, true);
            if (innerRadius > 0)
                m_arrArcs.Add(
                    CGeAxisArc(m_ptBase, innerRadius, 0.0, sweep, kNormal, kArcAxisLine, row.first, row.first));
        }
        CString number = row.first;
        for (int j = 0; j < row.count; ++j) {
            const AcGePoint3d previousPoint = cur;
            cur += AcGeVector3d(row.spacing, 0, 0);
            const CString previous = number;
            number = (j == row.count - 1) ? row.last : axisNum.StepNumber(number, forward);
            radius += row.spacing;
            m_arrArcs.Add(CGeAxisArc(m_ptBase, radius, 0.0, sweep, kNormal, kArcAxisLine, number, number));
            const AcGePoint3d tagPoint = toSide(cur);
            AddNumberTag(tagPoint, side, number, kRadialGroup, i == rows - 1 && j == row.count - 1);
            AddDepthDimension(toSide(previousPoint), tagPoint, side, previous, number, kOneStep);
        }
    }
    const FamilyEnds ends = ReadFamilyEnds(page);
    AddDepthDimension(toSide(start), toSide(cur), side, ends.first, ends.last, kWholeGrid);
}

void CGeAxis_Arc::PlaceInsertPoint(float totalAngle, float innerRadius, float outerRadius)
{
    switch (m_definition.GetOriginAt()) {
    case 1:
        m_ptInsert.x += innerRadius;
        break;
    case 2:
        m_ptInsert.x += outerRadius;
        break;
    case 3:
        m_ptInsert.x += outerRadius;
        m_ptInsert.rotateBy(Radians(totalAngle), kNormal, AcGePoint3d::kOrigin);
        break;
    case 4:
        m_ptInsert.x += innerRadius;
        m_ptInsert.rotateBy(Radians(totalAngle), kNormal, AcGePoint3d::kOrigin);
        break;
    default:
        break;
    }
}

void CGeAxis_Arc::AddAngleDimension(AcGePoint3d center, double radius, double startAngle, double endAngle,
                                    CString text1, CString text2, Span span)
{
    const bool whole = span == kWholeGrid;
    const int offset = whole ? m_steps.three : m_steps.two;
    const int kind = kArcGroup + (whole ? kTotalDimension : kSegmentDimension);
    m_arrArcDimensions.Add(CGeAxisArc(center, radius + offset, startAngle, endAngle, kNormal, kind, text1, text2));
}

void CGeAxis_Arc::AddDepthDimension(AcGePoint3d p1, AcGePoint3d p2, AcGeVector3d direction, CString text1,
                                    CString text2, Span span)
{
    const bool whole = span == kWholeGrid;
    const int offset = whole ? m_steps.three : m_steps.two;
    const int kind = kRadialGroup + (whole ? kTotalDimension : kSegmentDimension);
    const AcGeVector3d u = direction.normalize(AcGeContext::gTol);
    const AcGePoint3d p = p1 + u * offset;
    const AcGePoint3d q = p2 + u * offset;
    if (p.isEqualTo(q, AcGeContext::gTol) || IsDimensionExist(p, q))
        return;
    m_arrDimensions.Add(CGeAxisDimension(p, q, m_strDimLayer, kind, text1, text2));
}

void CGeAxis_Arc::AddNumberTag(AcGePoint3d point, AcGeVector3d direction, CString number, int kind, bool end)
{
    const double t = m_steps.one;
    const AcGeVector3d u = direction.normalize(AcGeContext::gTol);
    m_arrArrows.Add(
        CGeAxisDimensionArrow(point + u * (2 * t), u * (3 * t), m_strDimLayer, kind + kSegmentArrow, number));
    if (end)
        m_arrArrows.Add(
            CGeAxisDimensionArrow(point + u * (3 * t), u * (3 * t), m_strDimLayer, kind + kTotalArrow, number));
    if (!number.IsEmpty())
        m_arrExtensionLines.Add(
            CGeAxisLine(point + u * t, point + u * (4 * t), m_strDimLayer, kind + kExtensionLine, number));
}

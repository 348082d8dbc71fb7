#include "grid/GeAxis_Line.h"

#include "base/QvCommon.h"
#include "grid/AxisNum.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The outward direction of a chain level and the side of its extension lines.
bool ChainOutward(int level, AcGeVector3d& outward, double& extensionSign)
{
    switch (level) {
    case CGeAxis::kLowerBay:
        outward.set(0, -1, 0);
        extensionSign = -1.0;
        return true;
    case CGeAxis::kUpperBay:
        outward.set(0, 1, 0);
        extensionSign = 1.0;
        return true;
    case CGeAxis::kLeftDepth:
        outward.set(-1, 0, 0);
        extensionSign = 1.0;
        return true;
    case CGeAxis::kRightDepth:
        outward.set(1, 0, 0);
        extensionSign = -1.0;
        return true;
    default:
        return false;
    }
}

CString ConflictMessage(const CString& existing, const CString& added)
{
    return CString(L"\r\n 轴号") + existing + L"与" + added + L"冲突";
}

const wchar_t* const kInternalError = L"\r\n 内部程序错误";

} // namespace

// ---- number-position list ----

void CGeAxis_Line::CNumberPositions::Add(const CString& number, double position)
{
    CArray::Add(CMapItem<CString, double>(number, position));
}

int CGeAxis_Line::CNumberPositions::FindNumber(const CString& number) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i).m_key == number)
            return i;
    }
    return -1;
}

int CGeAxis_Line::CNumberPositions::FindAscendingPosition(double x) const
{
    const auto stop = std::partition_point(begin(), end(), [x](const CMapItem<CString, double>& item) {
        return qvcommon::CompareDbl(x, item.m_value) > 0;
    });
    return stop != end() && qvcommon::CompareDbl(x, stop->m_value) == 0 ? static_cast<int>(stop - begin()) : -1;
}

double CGeAxis_Line::CNumberPositions::GetPositionAt(int index) const { return GetAt(index).m_value; }

CString CGeAxis_Line::CNumberPositions::GetNumberAt(int index) const { return GetAt(index).m_key; }

// ---- construction ----

CGeAxis_Line::CGeAxis_Line() = default;

CGeAxis_Line::CGeAxis_Line(CAxisXML_Line definition) { m_definition = definition; }

CGeAxis_Line::~CGeAxis_Line() = default;

AcGePoint3d CGeAxis_Line::GetCenterPoint() { return m_ptCenter; }

int CGeAxis_Line::GetBayLength()
{
    int length = 0;
    return ListLength(m_bayList, length) ? length : 0;
}

int CGeAxis_Line::GetDepthLength()
{
    int length = 0;
    return ListLength(m_depthList, length) ? length : 0;
}

bool CGeAxis_Line::ListLength(const CNumberPositions& list, int& length)
{
    length = 0;
    return list.IsEmpty() || TruncateToInt(list.GetPositionAt(list.GetUpperBound()), length);
}

// ---- analysis of opposite sides ----

long long CGeAxis_Line::SidePositionCount(const AcArray<int>& counts)
{
    long long positions = 1;
    for (int count : counts)
        positions += std::max(count, 1);
    return positions;
}

int CGeAxis_Line::FindPosition(double x, const CNumberPositions& list, int order, int& index)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        const int c = qvcommon::CompareDbl(x, list.GetPositionAt(i));
        if ((order == 1 && c < 0) || (order == 0 && c > 0)) {
            index = i;
            return 0;
        }
        if (c == 0) {
            index = i;
            return 1;
        }
    }
    index = list.GetSize();
    return 0;
}

int CGeAxis_Line::FindSortedPosition(double x, const CArray<double>& positions, int& index)
{
    // The positions ascend, so the first one not below x ends the walk.
    const auto stop = std::partition_point(positions.begin(), positions.end(),
                                           [x](double p) { return qvcommon::CompareDbl(x, p) > 0; });
    index = static_cast<int>(stop - positions.begin());
    return (stop != positions.end() && qvcommon::CompareDbl(x, *stop) == 0) ? 1 : 0;
}

int CGeAxis_Line::LayOutSide(const AcArray<double>& spacings, const AcArray<int>& counts, const CStringArray& firsts,
                             const CStringArray& lasts, CArray<double>& positions, CStringArray& numbers,
                             CString& message)
{
    double v = 0.0;
    for (int j = 0; j < spacings.length(); ++j) {
        if (j == 0) {
            positions.Add(0.0);
            numbers.Add(firsts[0]);
        }
        const double spacing = spacings[j];
        const int count = counts[j];
        const double end = v + spacing * static_cast<double>(count);
        int k = 0;
        if (FindSortedPosition(end, positions, k)) {
            if (numbers[k].IsEmpty()) {
                numbers[k] = lasts[j];
            } else if (numbers[k] != lasts[j]) {
                message = ConflictMessage(numbers[k], lasts[j]);
                return 0;
            }
        } else {
            positions.InsertAt(k, end);
            numbers.InsertAt(k, lasts[j]);
        }
        for (int q = 1; q < count; ++q) {
            const double x = v + q * spacing;
            if (!FindSortedPosition(x, positions, k)) {
                positions.InsertAt(k, x);
                numbers.InsertAt(k, L"");
            }
        }
        v = end;
    }
    return 1;
}

int CGeAxis_Line::MergeOwnPositions(const CArray<double>& own, const CStringArray& ownNumbers,
                                    CArray<double>& positions, CStringArray& numbers, CString& message)
{
    for (int l = 0; l < own.GetSize(); ++l) {
        const CString& number = ownNumbers[l];
        int k = 0;
        if (!FindSortedPosition(own[l], positions, k)) {
            positions.InsertAt(k, own[l]);
            numbers.InsertAt(k, number);
        } else if (numbers[k].IsEmpty()) {
            numbers[k] = number;
        } else if (!number.IsEmpty() && numbers[k] != number) {
            message = ConflictMessage(numbers[k], number);
            return 0;
        }
    }
    const double origin = positions[0];
    for (int i = 1; i < positions.GetSize(); ++i)
        positions[i] -= origin;
    positions[0] = 0.0;
    return 1;
}

int CGeAxis_Line::MergeSidePositions(const AcArray<double>& spacings, const AcArray<int>& counts,
                                     const CStringArray& firsts, const CStringArray& lasts, int /*ascending*/,
                                     CArray<double>& positions, CStringArray& numbers, CString& message)
{
    if (positions.GetSize() != numbers.GetSize()) {
        message = kInternalError;
        return 0;
    }
    const int rows = spacings.length();
    if (rows == 0 || counts.isEmpty() || firsts.IsEmpty() || lasts.IsEmpty())
        return 1;
    if (counts.length() != rows || firsts.GetSize() != rows || lasts.GetSize() != rows) {
        message = kInternalError;
        return 0;
    }
    if (SidePositionCount(counts) > kMaxSidePositions) {
        message = L"\r\n 轴线数量超过10000条";
        return 0;
    }
    if (positions.IsEmpty())
        return LayOutSide(spacings, counts, firsts, lasts, positions, numbers, message);

    CArray<double> own;
    CStringArray ownNumbers;
    if (!LayOutSide(spacings, counts, firsts, lasts, own, ownNumbers, message))
        return 0;
    int shared = 0;
    int m = -1;
    for (; shared < numbers.GetSize(); ++shared) {
        m = qvcommon::LookUpStringArray(ownNumbers, numbers[shared]);
        if (m >= 0)
            break;
    }
    if (m < 0) {
        message = L"\r\n 上下开间(或左右进深)无法对应错误";
        return 0;
    }
    const double shift = positions[shared] - own[m];
    for (double& w : own)
        w += shift;
    return MergeOwnPositions(own, ownNumbers, positions, numbers, message);
}

void CGeAxis_Line::FillBlankNumbers(CStringArray& numbers, int ascending)
{
    const CAxisNum axisNum;
    CString previous = numbers[0];
    for (int i = 1; i < numbers.GetSize(); ++i) {
        if (numbers[i].IsEmpty())
            numbers[i] = axisNum.StepNumber(previous, ascending);
        previous = numbers[i];
    }
}

int CGeAxis_Line::CheckUniqueNumbers(const CStringArray& numbers, CString& message)
{
    std::unordered_map<CString, int> occurrences;
    for (const CString& number : numbers)
        ++occurrences[number];
    // The first number that stands again further on.
    for (const CString& number : numbers) {
        if (occurrences[number] > 1) {
            message = CString(L"\r\n 轴号") + number + L"存在于多个位置";
            return 0;
        }
    }
    return 1;
}

int CGeAxis_Line::ValidateSidePair(const AcArray<double>& spacings1, const AcArray<int>& counts1,
                                   const CStringArray& firsts1, const CStringArray& lasts1,
                                   const AcArray<double>& spacings2, const AcArray<int>& counts2,
                                   const CStringArray& firsts2, const CStringArray& lasts2, int ascending,
                                   CArray<double>& positions, CStringArray& numbers, CString& message)
{
    if (!MergeSidePositions(spacings1, counts1, firsts1, lasts1, ascending, positions, numbers, message) ||
        !MergeSidePositions(spacings2, counts2, firsts2, lasts2, ascending, positions, numbers, message))
        return 0;
    if (positions.GetSize() != numbers.GetSize() || numbers.GetSize() < 2 || numbers[0].IsEmpty())
        return 0;
    FillBlankNumbers(numbers, ascending);
    return CheckUniqueNumbers(numbers, message);
}

void CGeAxis_Line::ReadPageRows(CAxisXML::PAGE page, SideRows& rows)
{
    const int count = m_definition.GetGridRowCount(page);
    for (int i = 0; i < count; ++i) {
        rows.spacings.append(m_definition.GetGridValueAsFloat(page, i, L"axisjj"));
        rows.counts.append(m_definition.GetGridValueAsInteger(page, i, L"num"));
        rows.firsts.Add(m_definition.GetGridValueAsString(page, i, L"qsaxis"));
        rows.lasts.Add(m_definition.GetGridValueAsString(page, i, L"zzaxis"));
    }
}

int CGeAxis_Line::ReadSidePair(CAxisXML::PAGE page, CArray<double>& positions, CStringArray& numbers, CString& message)
{
    const int ascending = (m_definition.GetAutoZH() & 2) != 0 ? 1 : 0;
    SideRows side;
    SideRows opposite;
    ReadPageRows(page, side);
    ReadPageRows(static_cast<CAxisXML::PAGE>((page + 2) % 4), opposite);
    return ValidateSidePair(side.spacings, side.counts, side.firsts, side.lasts, opposite.spacings, opposite.counts,
                            opposite.firsts, opposite.lasts, ascending, positions, numbers, message);
}

int CGeAxis_Line::BuildNumberPositions(CAxisXML::PAGE page, CNumberPositions& list)
{
    CArray<double> positions;
    CStringArray numbers;
    CString message;
    if (ReadSidePair(page, positions, numbers, message) != 1)
        return 0;
    for (int i = 0; i < numbers.GetSize(); ++i)
        list.Add(numbers[i], positions[i]);
    return 1;
}

// ---- generation ----

bool CGeAxis_Line::ArePagesInRange()
{
    for (int p = CAxisXML::PAGE_XKJ; p <= CAxisXML::PAGE_YJS; ++p) {
        SideRows rows;
        ReadPageRows(static_cast<CAxisXML::PAGE>(p), rows);
        double length = 0.0;
        for (int i = 0; i < rows.spacings.length(); ++i)
            length += std::fabs(rows.spacings[i] * rows.counts[i]);
        int truncated = 0;
        if (SidePositionCount(rows.counts) > kMaxSidePositions || !TruncateToInt(length, truncated))
            return false;
    }
    return true;
}

bool CGeAxis_Line::ComputeLayout()
{
    const double step = m_dOffsetBase;
    Layout& l = m_layout;
    return ListLength(m_bayList, l.bayLength) && ListLength(m_depthList, l.depthLength) &&
           TruncateToInt(step, l.offset) && TruncateToInt(2.0 * step, l.offset2) &&
           TruncateToInt(3.0 * step + 250.0, l.totalOffset) &&
           TruncateToInt(m_definition.GetMaxLengthOfKJ(), l.maxBay) &&
           TruncateToInt(m_definition.GetMaxLengthOfJS(), l.maxDepth);
}

void CGeAxis_Line::Analyse()
{
    m_dTextSize = 250.0;
    const CString layer = m_strLineLayer;
    if (!std::isfinite(m_definition.GetAxisAngle()) || !ArePagesInRange())
        return;
    BuildNumberPositions(CAxisXML::PAGE_SKJ, m_bayList);
    BuildNumberPositions(CAxisXML::PAGE_ZJS, m_depthList);
    if (!ComputeLayout())
        return;
    GenerateBayAxes(layer, CAxisXML::PAGE_SKJ);
    GenerateBayAxes(layer, CAxisXML::PAGE_XKJ);
    GenerateDepthAxes(layer, CAxisXML::PAGE_ZJS);
    GenerateDepthAxes(layer, CAxisXML::PAGE_YJS);
    SkewAllGeometry();
    PlaceInsertPoint();
    ComputeGridCentre();
}

void CGeAxis_Line::GenerateBayAxes(CString layer, int side)
{
    const AcGePoint3d& b = m_ptBase;
    const bool upper = side == CAxisXML::PAGE_SKJ;
    SideFrame frame{};
    frame.list = &m_bayList;
    frame.along.set(1, 0, 0);
    frame.dir.set(m_layout.bayLength, 0, -b.z);
    frame.low.set(b.x, b.y - m_layout.offset, b.z);
    frame.high.set(b.x, b.y + m_layout.depthLength + m_layout.offset, 0);
    frame.axisKind = kBayAxisLine;
    frame.level = upper ? kUpperBay : kLowerBay;
    frame.outerIsHigh = upper;
    frame.totalShift.set(0, upper ? 50 : -50, 0);
    GenerateSideAxes(layer, side, frame);
}

void CGeAxis_Line::GenerateDepthAxes(CString layer, int side)
{
    const AcGePoint3d& b = m_ptBase;
    const bool right = side == CAxisXML::PAGE_YJS;
    SideFrame frame{};
    frame.list = &m_depthList;
    frame.along.set(0, 1, 0);
    frame.dir.set(0, m_layout.depthLength, -b.z);
    frame.low.set(b.x - m_layout.offset, b.y, b.z);
    frame.high.set(b.x + m_layout.bayLength + m_layout.offset, b.y, 0);
    frame.axisKind = kDepthAxisLine;
    frame.level = right ? kRightDepth : kLeftDepth;
    frame.outerIsHigh = right;
    frame.totalShift.set(right ? 50 : -50, 0, 0);
    GenerateSideAxes(layer, side, frame);
}

CString CGeAxis_Line::NextNumber(const SideFrame& frame, const CAxisNum& axisNum, double position,
                                 const CString& current, int flag)
{
    // Ascending order whatever the numbering direction: the positions ascend.
    const int k = frame.list->FindAscendingPosition(position);
    if (k >= 0)
        return frame.list->GetNumberAt(k);
    return axisNum.StepNumber(current, flag);
}

void CGeAxis_Line::GenerateSideAxes(const CString& layer, int side, const SideFrame& frame)
{
    CAxisXML::PAGE page = static_cast<CAxisXML::PAGE>(side);
    if (m_definition.GetGridRowCount(page) <= 0)
        page = static_cast<CAxisXML::PAGE>((side + 2) % 4);
    SideRows rows;
    ReadPageRows(page, rows);
    if (rows.spacings.isEmpty())
        return;
    const int flag = m_definition.GetAutoZH() & 2;
    const CAxisNum axisNum;
    // A chain of zero length still runs along its side.
    const AcGeVector3d dir = frame.dir.isZeroLength() ? frame.along : frame.dir;

    AcGePoint3d low = frame.low;
    AcGePoint3d high = frame.high;
    const CString first = rows.firsts[0];
    double a = 0.0;
    const int start = frame.list->FindNumber(first);
    if (start >= 0) {
        a = frame.list->GetPositionAt(start);
        low += frame.along * a;
        high += frame.along * a;
    }
    auto outer = [&]() { return frame.outerIsHigh ? high : low; };
    const AcGePoint3d firstPoint = outer();
    if (!IsLineExist(first))
        m_arrAxisLines.Add(CGeAxisLine(low, high, layer, frame.axisKind, first));
    AddDimensionChainItem(firstPoint, firstPoint, dir, frame.level, L"", first);

    CString cur = first;
    for (int i = 0; i < rows.spacings.length(); ++i) {
        cur = rows.firsts[i];
        const double spacing = rows.spacings[i];
        const int count = rows.counts[i];
        for (int j = 0; j < count; ++j) {
            const AcGePoint3d previousPoint = outer();
            const CString previous = cur;
            low += frame.along * spacing;
            high += frame.along * spacing;
            a += spacing;
            cur = (j == count - 1) ? rows.lasts[i] : NextNumber(frame, axisNum, a, cur, flag);
            if (!IsLineExist(cur))
                m_arrAxisLines.Add(CGeAxisLine(low, high, layer, frame.axisKind, cur));
            AddDimensionChainItem(previousPoint, outer(), dir, frame.level, previous, cur);
        }
    }
    AddTotalDimension(firstPoint + frame.totalShift, outer() + frame.totalShift, frame.level, first, cur);
}

void CGeAxis_Line::AddDimensionChainItem(AcGePoint3d p1, AcGePoint3d p2, AcGeVector3d dir, int level, CString textA,
                                         CString textB)
{
    const double step = m_dOffsetBase;
    AcGeVector3d u = dir;
    u.normalize(AcGeContext::gTol);
    const AcGeVector3d n(-3.0 * step * u.y, 3.0 * step * u.x, 3.0 * step * u.z);

    AcGePoint3d a = p1;
    AcGePoint3d b = p2;
    AcGePoint3d q0 = AcGePoint3d::kOrigin;
    AcGePoint3d q1 = AcGePoint3d::kOrigin;
    AcGeVector3d outward;
    double extensionSign = 0.0;
    if (ChainOutward(level, outward, extensionSign)) {
        a = p1 + outward * m_layout.offset2;
        b = p2 + outward * m_layout.offset2;
        q0 = p2 + outward * m_layout.offset;
        q1 = q0 + n * extensionSign;
    }
    if (!a.isEqualTo(b, AcGeContext::gTol) && !IsDimensionExist(a, b))
        m_arrDimensions.Add(CGeAxisDimension(a, b, m_strDimLayer, level + kSegmentDimension, textA, textB));
    if (!IsArrowExist(a))
        m_arrArrows.Add(CGeAxisDimensionArrow(a, u, m_strDimLayer, level + kSegmentArrow, textB));
    if (!IsArrowExist(b))
        m_arrArrows.Add(CGeAxisDimensionArrow(b, u, m_strDimLayer, level + kSegmentArrow, textB));
    if (!IsDimLineExist(textB, static_cast<AxisLineType>(level + kExtensionLine)))
        m_arrExtensionLines.Add(CGeAxisLine(q0, q1, m_strDimLayer, level + kExtensionLine, textB));
}

void CGeAxis_Line::AddTotalDimension(AcGePoint3d p1, AcGePoint3d p2, int level, CString textA, CString textB)
{
    AcGeVector3d outward;
    double extensionSign = 0.0;
    if (!ChainOutward(level, outward, extensionSign))
        return;
    const AcGePoint3d a = p1 + outward * m_layout.totalOffset;
    const AcGePoint3d b = p2 + outward * m_layout.totalOffset;
    if (!IsDimensionExist(a, b))
        m_arrDimensions.Add(CGeAxisDimension(a, b, m_strDimLayer, level + kTotalDimension, textA, textB));
    if (!IsArrowExist(a))
        m_arrArrows.Add(CGeAxisDimensionArrow(a, b - a, m_strDimLayer, level + kTotalArrow, textA));
    if (!IsArrowExist(b))
        m_arrArrows.Add(CGeAxisDimensionArrow(b, b - a, m_strDimLayer, level + kTotalArrow, textB));
}

void CGeAxis_Line::SkewAllGeometry()
{
    const float angle = m_definition.GetAxisAngle();
    for (CGeAxisLine& line : m_arrAxisLines) {
        TransformBy_XYAngle(m_ptBase, line.m_ptStart, angle);
        TransformBy_XYAngle(m_ptBase, line.m_ptEnd, angle);
    }
    for (CGeAxisLine& line : m_arrExtensionLines) {
        TransformBy_XYAngle(m_ptBase, line.m_ptStart, angle);
        TransformBy_XYAngle(m_ptBase, line.m_ptEnd, angle);
    }
    for (CGeAxisDimension& dim : m_arrDimensions) {
        TransformBy_XYAngle(m_ptBase, dim.m_ptFirst, angle);
        TransformBy_XYAngle(m_ptBase, dim.m_ptSecond, angle);
    }
    for (CGeAxisDimensionArrow& arrow : m_arrArrows)
        TransformBy_XYAngle(m_ptBase, arrow.m_ptPoint, angle);
    ForgetDuplicateIndexes();
}

void CGeAxis_Line::PlaceInsertPoint()
{
    const double bay = m_layout.maxBay;
    const double depth = m_layout.maxDepth;
    switch (m_definition.GetOriginAt()) {
    case 1:
        m_ptInsert.set(0, depth, 0);
        break;
    case 2:
        m_ptInsert.set(bay, depth, 0);
        break;
    case 3:
        m_ptInsert.set(bay, 0, 0);
        break;
    default:
        m_ptInsert.set(0, 0, 0);
        break;
    }
    TransformBy_XYAngle(m_ptBase, m_ptInsert, m_definition.GetAxisAngle());
}

void CGeAxis_Line::ComputeGridCentre()
{
    m_ptCenter.set(m_layout.maxBay / 2.0, m_layout.maxDepth / 2.0, 0);
    TransformBy_XYAngle(m_ptBase, m_ptCenter, m_definition.GetAxisAngle());
}

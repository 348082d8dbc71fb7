#include "arx/db/detail/DxfDimensionGeometry.h"

#include "arx/ge/AcGe.h"

#include <cmath>

namespace {

constexpr double kTiny = 1e-9;

AcGeVector3d unit(const AcGeVector3d& v)
{
    const double length = v.length();
    return length > kTiny ? v / length : AcGeVector3d(1.0, 0.0, 0.0);
}

AcGeVector3d leftOf(const AcGeVector3d& v) { return {-v.y, v.x, 0.0}; }

AcGeVector3d radial(double angle) { return {std::cos(angle), std::sin(angle), 0.0}; }

double angleOf(const AcGeVector3d& v) { return std::atan2(v.y, v.x); }

bool isTickBlock(const CString& name)
{
    return name.CompareNoCase(L"_ARCHTICK") == 0 || name.CompareNoCase(L"_OBLIQUE") == 0 ||
           name.CompareNoCase(L"_INTEGRAL") == 0;
}

// A text direction that reads from left to right (or bottom to top).
AcGeVector3d readable(const AcGeVector3d& along)
{
    const AcGeVector3d u = unit(along);
    return (u.x < -kTiny || (std::fabs(u.x) <= kTiny && u.y < 0.0)) ? -u : u;
}

} // namespace

DxfDimensionGeometry::Primitive DxfDimensionGeometry::line(const AcGePoint3d& a, const AcGePoint3d& b,
                                                           const AcCmColor& color)
{
    Primitive p;
    p.type = Primitive::kLine;
    p.points[0] = a;
    p.points[1] = b;
    p.color = color;
    return p;
}

CString DxfDimensionGeometry::formatNumber(double value, int decimals, int zeroSuppression, int separator)
{
    decimals = decimals < 0 ? 0 : decimals > 8 ? 8 : decimals;
    CString text;
    text.Format(L"%.*f", decimals, value);
    if (text.Left(1) == L"-" && text.SpanIncluding(L"-0.").GetLength() == text.GetLength())
        text = text.Mid(1); // no "-0.00"
    if ((zeroSuppression & 8) != 0 && text.Find(L'.') >= 0) {
        text.TrimRight(L'0');
        text.TrimRight(L'.');
    }
    if ((zeroSuppression & 4) != 0 && text.Left(2) == L"0." && text.GetLength() > 2)
        text = text.Mid(1);
    if (separator > 0 && separator != L'.')
        text.Replace(L'.', static_cast<wchar_t>(separator));
    return text;
}

double DxfDimensionGeometry::Measurement(const Input& in)
{
    if (in.kind == kAngular3Point) {
        const double a1 = angleOf(in.xLine1Point - in.center);
        const double a2 = angleOf(in.xLine2Point - in.center);
        double sweep = std::fmod(a2 - a1, 2.0 * kPi);
        return sweep < 0.0 ? sweep + 2.0 * kPi : sweep;
    }
    return in.xLine1Point.distanceTo(in.xLine2Point);
}

CString DxfDimensionGeometry::MeasurementText(const Input& in)
{
    const DimVarSet& v = in.vars;
    CString value;
    if (in.kind == kAngular3Point) {
        const int decimals = v.dimadec < 0 ? v.dimdec : v.dimadec;
        const int zeros = ((v.dimazin & 1) != 0 ? 4 : 0) | ((v.dimazin & 2) != 0 ? 8 : 0);
        value = formatNumber(Measurement(in) * 180.0 / kPi, decimals, zeros, v.dimdsep) + L"°";
    } else {
        double m = Measurement(in) * v.dimlfac;
        if (v.dimrnd > 0.0)
            m = std::round(m / v.dimrnd) * v.dimrnd;
        value = formatNumber(m, v.dimdec, v.dimzin, v.dimdsep);
        if (!v.dimpost.IsEmpty()) {
            CString post = v.dimpost;
            value = post.Find(L"<>") >= 0 ? (post.Replace(L"<>", value), post) : value + post;
        }
    }
    if (in.text.IsEmpty())
        return value;
    if (in.text == L" ")
        return CString();
    CString text = in.text;
    text.Replace(L"<>", value);
    return text;
}

void DxfDimensionGeometry::addArrow(const Input& in, const CString& block, const AcGePoint3d& tip,
                                    const AcGeVector3d& pointing, std::vector<Primitive>& out)
{
    const DimVarSet& v = in.vars;
    const AcGeVector3d dir = unit(pointing);
    if (v.dimtsz > 0.0) {
        const AcGeVector3d along = readable(dir); // the same slant at both ends
        const AcGeVector3d half = (along + leftOf(along)) * (v.dimtsz * v.dimscale / 2.0);
        out.push_back(line(tip - half, tip + half, v.dimclrd));
        return;
    }
    const double size = v.dimasz * v.dimscale;
    Primitive p;
    p.color = v.dimclrd;
    if (!block.IsEmpty()) {
        p.type = Primitive::kInsert;
        p.points[0] = tip;
        p.name = block;
        p.scale = size;
        p.rotation = angleOf(dir);
    } else {
        p.type = Primitive::kSolid;
        const AcGePoint3d base = tip - dir * size;
        p.points[0] = tip;
        p.points[1] = base + leftOf(dir) * (size / 6.0);
        p.points[2] = base - leftOf(dir) * (size / 6.0);
        p.points[3] = p.points[2];
    }
    out.push_back(p);
}

void DxfDimensionGeometry::addText(const Input& in, const AcGePoint3d& anchor, const AcGeVector3d& along,
                                   const AcGeVector3d& up, std::vector<Primitive>& out)
{
    const DimVarSet& v = in.vars;
    Primitive p;
    p.type = Primitive::kText;
    p.text = MeasurementText(in);
    if (p.text.IsEmpty())
        return;
    p.height = v.dimtxt * v.dimscale;
    p.color = v.dimclrt;
    const AcGeVector3d dir = readable(along);
    p.rotation = angleOf(dir);
    if (in.useTextPosition)
        p.points[0] = in.textPosition;
    else if (v.dimtad != 0)
        p.points[0] = anchor + unit(up) * (v.dimgap * v.dimscale + p.height / 2.0);
    else
        p.points[0] = anchor;
    out.push_back(p);
}

void DxfDimensionGeometry::buildAligned(const Input& in, std::vector<Primitive>& out)
{
    const DimVarSet& v = in.vars;
    const AcGeVector3d u = unit(in.xLine2Point - in.xLine1Point);
    const AcGeVector3d n = leftOf(u);
    const double offset = (in.dimLinePoint - in.xLine1Point).dotProduct(n);
    const AcGePoint3d a1 = in.xLine1Point + n * offset;
    const AcGePoint3d a2 = in.xLine2Point + n * offset;
    if (std::fabs(offset) > kTiny) {
        const AcGeVector3d e = n * (offset > 0.0 ? 1.0 : -1.0);
        const double exo = v.dimexo * v.dimscale;
        const double exe = v.dimexe * v.dimscale;
        if (!v.dimse1)
            out.push_back(line(in.xLine1Point + e * exo, a1 + e * exe, v.dimclre));
        if (!v.dimse2)
            out.push_back(line(in.xLine2Point + e * exo, a2 + e * exe, v.dimclre));
    }
    const bool ticks = v.dimtsz > 0.0 || isTickBlock(in.arrow1Block) || isTickBlock(in.arrow2Block);
    const AcGeVector3d extension = u * (ticks ? v.dimdle * v.dimscale : 0.0);
    out.push_back(line(a1 - extension, a2 + extension, v.dimclrd));
    addArrow(in, in.arrow1Block, a1, -u, out);
    addArrow(in, in.arrow2Block, a2, u, out);
    const AcGeVector3d up = readable(u);
    addText(in, a1 + (a2 - a1) / 2.0, u, leftOf(up), out);
}

void DxfDimensionGeometry::buildAngular(const Input& in, std::vector<Primitive>& out)
{
    const DimVarSet& v = in.vars;
    const double radius = in.dimLinePoint.distanceTo(in.center);
    const double a1 = angleOf(in.xLine1Point - in.center);
    const double sweep = Measurement(in);
    const double a2 = a1 + sweep;
    const double exo = v.dimexo * v.dimscale;
    const double exe = v.dimexe * v.dimscale;
    const AcGePoint3d points[2] = {in.xLine1Point, in.xLine2Point};
    const bool suppressed[2] = {v.dimse1, v.dimse2};
    for (int i = 0; i < 2; ++i) {
        const AcGeVector3d dir = radial(i == 0 ? a1 : a2);
        const double rho = points[i].distanceTo(in.center);
        const double side = radius > rho ? 1.0 : -1.0;
        if (suppressed[i] || std::fabs(radius - rho) <= kTiny)
            continue;
        out.push_back(line(in.center + dir * (rho + side * exo), in.center + dir * (radius + side * exe), v.dimclre));
    }
    if (radius > kTiny) {
        Primitive arc;
        arc.type = Primitive::kArc;
        arc.points[0] = in.center;
        arc.radius = radius;
        arc.startAngle = a1;
        arc.endAngle = a2;
        arc.color = v.dimclrd;
        out.push_back(arc);
    }
    addArrow(in, in.arrow1Block, in.center + radial(a1) * radius, -leftOf(radial(a1)), out);
    addArrow(in, in.arrow2Block, in.center + radial(a2) * radius, leftOf(radial(a2)), out);
    const double middle = a1 + sweep / 2.0;
    addText(in, in.center + radial(middle) * radius, leftOf(radial(middle)), radial(middle), out);
}

std::vector<DxfDimensionGeometry::Primitive> DxfDimensionGeometry::Build(const Input& input)
{
    std::vector<Primitive> out;
    if (input.kind == kAngular3Point)
        buildAngular(input, out);
    else
        buildAligned(input, out);
    return out;
}

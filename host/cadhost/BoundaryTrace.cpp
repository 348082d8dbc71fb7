#include "BoundaryTrace.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

namespace {

using Curve = BoundaryTrace::Curve;
using Vertex = BoundaryTrace::Vertex;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// The angle in [0, 2pi).
double normalized(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0 ? angle + kTwoPi : angle;
}

// The parameter (0..1) of a point of the curve's line or circle on the
// curve itself, within tol; none when it lies beyond the ends.
std::optional<double> paramOf(const Curve& curve, const AcGePoint2d& point, double tol)
{
    if (!curve.arc) {
        const AcGeVector2d along = curve.end - curve.start;
        const double length = along.length();
        const double t = (point - curve.start).dotProduct(along) / (length * length);
        if (t < -tol / length || t > 1.0 + tol / length)
            return std::nullopt;
        return std::clamp(t, 0.0, 1.0);
    }
    const double offset = normalized((point - curve.center).angle() - curve.startAngle);
    const double slack = tol / curve.radius;
    if (offset <= curve.sweep + slack)
        return std::min(offset / curve.sweep, 1.0);
    if (offset >= kTwoPi - slack)
        return 0.0;
    return std::nullopt;
}

// The points where the lines or circles of two curves meet.
std::vector<AcGePoint2d> lineLine(const Curve& a, const Curve& b)
{
    const AcGeVector2d da = a.end - a.start, db = b.end - b.start;
    const double denominator = cross(da, db);
    if (std::abs(denominator) <= 1e-12 * da.length() * db.length())
        return {}; // parallel: shared stretches are found by the end checks
    const double t = cross(b.start - a.start, db) / denominator;
    return {a.start + da * t};
}

std::vector<AcGePoint2d> lineCircle(const Curve& line, const Curve& circle, double tol)
{
    const AcGeVector2d d = line.end - line.start;
    const AcGeVector2d f = line.start - circle.center;
    const double a = d.dotProduct(d), b = 2.0 * f.dotProduct(d);
    const double c = f.dotProduct(f) - circle.radius * circle.radius;
    double discriminant = b * b - 4.0 * a * c;
    // A tangent within tol touches once.
    const double distance = std::abs(cross(d, f)) / std::sqrt(a);
    if (discriminant < 0.0 && distance <= circle.radius + tol)
        discriminant = 0.0;
    if (discriminant < 0.0)
        return {};
    const double root = std::sqrt(discriminant);
    return {line.start + d * ((-b - root) / (2.0 * a)), line.start + d * ((-b + root) / (2.0 * a))};
}

std::vector<AcGePoint2d> circleCircle(const Curve& a, const Curve& b, double tol)
{
    const AcGeVector2d between = b.center - a.center;
    const double d = between.length();
    if (d <= tol || d > a.radius + b.radius + tol || d < std::abs(a.radius - b.radius) - tol)
        return {}; // one circle, or apart: shared stretches are found by the end checks
    const double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, a.radius * a.radius - along * along));
    const AcGePoint2d middle = a.center + between * (along / d);
    const AcGeVector2d across = between.perpVector() * (h / d);
    return {middle + across, middle - across};
}

// Where the second curve splits the first: their crossings and the ends of
// each lying on the other, as parameters of the first.
void splitsOf(const Curve& first, const Curve& second, double tol, std::vector<double>& params)
{
    std::vector<AcGePoint2d> points = !first.arc && !second.arc ? lineLine(first, second)
                                      : !first.arc              ? lineCircle(first, second, tol)
                                      : !second.arc             ? lineCircle(second, first, tol)
                                                                : circleCircle(first, second, tol);
    points.push_back(second.start);
    points.push_back(second.end);
    for (const AcGePoint2d& point : points) {
        const std::optional<double> s = paramOf(first, point, tol);
        const std::optional<double> other = paramOf(second, point, tol);
        if (s && other && first.At(*s).distanceTo(point) <= tol && second.At(*other).distanceTo(point) <= tol)
            params.push_back(*s);
    }
}

// A box about a curve (an arc's whole circle), grown by the tolerance.
struct Box {
    double x0, y0, x1, y1;

    Box(const Curve& curve, double tol)
    {
        const double r = curve.arc ? curve.radius : 0.0;
        const AcGePoint2d& a = curve.arc ? curve.center : curve.start;
        const AcGePoint2d& b = curve.arc ? curve.center : curve.end;
        x0 = std::min(a.x, b.x) - r - tol, x1 = std::max(a.x, b.x) + r + tol;
        y0 = std::min(a.y, b.y) - r - tol, y1 = std::max(a.y, b.y) + r + tol;
    }
    bool Meets(const Box& other) const { return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1; }
};

// Points merged within the tolerance, by a grid of cells.
class VertexPool {
public:
    explicit VertexPool(double tol) : m_cell(2.0 * tol), m_tol(tol) {}

    int IndexOf(const AcGePoint2d& point)
    {
        const long long cx = std::llround(point.x / m_cell), cy = std::llround(point.y / m_cell);
        for (long long x = cx - 1; x <= cx + 1; ++x)
            for (long long y = cy - 1; y <= cy + 1; ++y) {
                const auto found = m_cells.find({x, y});
                if (found != m_cells.end())
                    for (const int index : found->second)
                        if (m_points[index].distanceTo(point) <= m_tol)
                            return index;
            }
        m_points.push_back(point);
        m_cells[{cx, cy}].push_back(static_cast<int>(m_points.size()) - 1);
        return static_cast<int>(m_points.size()) - 1;
    }
    const AcGePoint2d& At(int index) const { return m_points[index]; }
    int Count() const { return static_cast<int>(m_points.size()); }

private:
    double m_cell;
    double m_tol;
    std::vector<AcGePoint2d> m_points;
    std::map<std::pair<long long, long long>, std::vector<int>> m_cells;
};

// A piece of a curve between two vertices, in one direction: an arc's sweep
// is negative when it runs clockwise.
struct Edge {
    int from = 0;
    int to = 0;
    Curve curve; // start and end are the vertices' points
    double a0 = 0.0;

    double Sweep() const { return curve.sweep; }
    AcGePoint2d At(double s) const
    {
        if (!curve.arc)
            return curve.start + (curve.end - curve.start) * s;
        const double angle = a0 + s * curve.sweep;
        return curve.center + AcGeVector2d(std::cos(angle), std::sin(angle)) * curve.radius;
    }
    Edge Reversed() const
    {
        Edge back = *this;
        std::swap(back.from, back.to);
        std::swap(back.curve.start, back.curve.end);
        back.a0 = a0 + curve.sweep;
        back.curve.sweep = -curve.sweep;
        return back;
    }
    // Twice the signed area the edge adds to its face's outline.
    double DoubleArea() const
    {
        double area = cross(curve.start.asVector(), curve.end.asVector());
        if (curve.arc)
            area += curve.radius * curve.radius * (curve.sweep - std::sin(curve.sweep));
        return area;
    }
};

// The planar graph of the split curves: half-edges 2i and 2i+1 are piece i
// forwards and backwards.
class Graph {
public:
    Graph(const std::vector<Curve>& curves, double tol) : m_tol(tol), m_vertices(tol)
    {
        std::vector<Box> boxes;
        for (const Curve& curve : curves)
            boxes.emplace_back(curve, tol);
        for (std::size_t i = 0; i < curves.size(); ++i)
            Split(curves, boxes, i);
        Prune();
        Order();
    }

    // The faces, each as its half-edges in walking order (bounded faces
    // counter-clockwise).
    std::vector<std::vector<int>> Faces() const
    {
        std::vector<std::vector<int>> faces;
        std::vector<bool> walked(m_edges.size(), false);
        for (std::size_t start = 0; start < m_edges.size(); ++start) {
            if (walked[start] || !m_alive[start / 2])
                continue;
            std::vector<int> face;
            for (int h = static_cast<int>(start); !walked[h]; h = Next(h)) {
                walked[h] = true;
                face.push_back(h);
            }
            faces.push_back(std::move(face));
        }
        return faces;
    }
    const Edge& At(int h) const { return m_edges[h]; }

private:
    void Split(const std::vector<Curve>& curves, const std::vector<Box>& boxes, std::size_t index)
    {
        const Curve& curve = curves[index];
        std::vector<double> params = {0.0, 1.0};
        if (curve.arc && curve.sweep >= kTwoPi)
            params.push_back(0.5); // a whole circle is two pieces
        for (std::size_t other = 0; other < curves.size(); ++other)
            if (other != index && boxes[index].Meets(boxes[other]))
                splitsOf(curve, curves[other], m_tol, params);
        std::sort(params.begin(), params.end());
        const double length = curve.Length();
        double last = 0.0;
        for (const double s : params)
            if ((s - last) * length > m_tol) {
                AddPiece(curve, last, s);
                last = s;
            }
    }

    void AddPiece(const Curve& curve, double s0, double s1)
    {
        Edge edge;
        edge.curve = curve;
        edge.curve.start = curve.At(s0);
        edge.curve.end = s1 >= 1.0 ? curve.end : curve.At(s1);
        edge.from = m_vertices.IndexOf(edge.curve.start);
        edge.to = m_vertices.IndexOf(edge.curve.end);
        if (curve.arc) {
            edge.a0 = curve.startAngle + s0 * curve.sweep;
            edge.curve.sweep = (s1 - s0) * curve.sweep;
        }
        edge.curve.start = m_vertices.At(edge.from);
        edge.curve.end = m_vertices.At(edge.to);
        if (edge.from == edge.to || IsDuplicate(edge))
            return;
        m_edges.push_back(edge);
        m_edges.push_back(edge.Reversed());
        m_alive.push_back(true);
    }

    bool IsDuplicate(const Edge& edge)
    {
        const AcGePoint2d middle = edge.At(0.5);
        std::vector<int>& same = m_byEnds[std::minmax(edge.from, edge.to)];
        for (const int piece : same)
            if (m_edges[2 * piece].At(0.5).distanceTo(middle) <= m_tol)
                return true;
        same.push_back(static_cast<int>(m_alive.size()));
        return false;
    }

    // Drops pieces with an end that no other piece meets, until none is left.
    void Prune()
    {
        std::vector<std::vector<int>> touching(m_vertices.Count());
        for (std::size_t piece = 0; piece < m_alive.size(); ++piece) {
            touching[m_edges[2 * piece].from].push_back(static_cast<int>(piece));
            touching[m_edges[2 * piece].to].push_back(static_cast<int>(piece));
        }
        std::vector<int> degree(touching.size());
        std::vector<int> loose;
        for (std::size_t v = 0; v < touching.size(); ++v)
            if ((degree[v] = static_cast<int>(touching[v].size())) == 1)
                loose.push_back(static_cast<int>(v));
        while (!loose.empty()) {
            const int v = loose.back();
            loose.pop_back();
            for (const int piece : touching[v]) {
                if (!m_alive[piece])
                    continue;
                m_alive[piece] = false;
                const Edge& edge = m_edges[2 * piece];
                for (const int end : {edge.from, edge.to})
                    if (--degree[end] == 1)
                        loose.push_back(end);
            }
        }
    }

    // The half-edges leaving each vertex, counter-clockwise by the direction
    // they leave in (an arc's by a point just along it, which also tells an
    // arc from its tangent line).
    void Order()
    {
        m_leaving.assign(m_vertices.Count(), {});
        std::vector<double> angle(m_edges.size(), 0.0);
        for (std::size_t h = 0; h < m_edges.size(); ++h) {
            if (!m_alive[h / 2])
                continue;
            const Edge& edge = m_edges[h];
            angle[h] = (edge.At(edge.curve.arc ? 1e-3 : 0.5) - edge.curve.start).angle();
            m_leaving[edge.from].push_back(static_cast<int>(h));
        }
        m_position.assign(m_edges.size(), 0);
        for (std::vector<int>& leaving : m_leaving) {
            std::sort(leaving.begin(), leaving.end(), [&](int a, int b) { return angle[a] < angle[b]; });
            for (std::size_t i = 0; i < leaving.size(); ++i)
                m_position[leaving[i]] = static_cast<int>(i);
        }
    }

    // The half-edge after h on the face to its left: at h's end, the next
    // leaving edge clockwise from the way back.
    int Next(int h) const
    {
        const int back = h ^ 1;
        const std::vector<int>& leaving = m_leaving[m_edges[h].to];
        const int count = static_cast<int>(leaving.size());
        return leaving[(m_position[back] + count - 1) % count];
    }

    double m_tol;
    VertexPool m_vertices;
    std::vector<Edge> m_edges;
    std::vector<bool> m_alive;
    std::map<std::pair<int, int>, std::vector<int>> m_byEnds; // pieces by their two vertices
    std::vector<std::vector<int>> m_leaving;
    std::vector<int> m_position;
};

double doubleArea(const Graph& graph, const std::vector<int>& face)
{
    double area = 0.0;
    for (const int h : face)
        area += graph.At(h).DoubleArea();
    return area;
}

// Even-odd test against the outline with its arcs as short chords.
bool holds(const Graph& graph, const std::vector<int>& face, const AcGePoint2d& point)
{
    std::vector<AcGePoint2d> outline;
    for (const int h : face) {
        const Edge& edge = graph.At(h);
        const int steps = edge.curve.arc ? std::max(8, static_cast<int>(std::abs(edge.Sweep()) * 32.0)) : 1;
        for (int i = 0; i < steps; ++i)
            outline.push_back(edge.At(static_cast<double>(i) / steps));
    }
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const AcGePoint2d& a = outline[i];
        const AcGePoint2d& b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether the second edge goes on along the first's line or circle.
bool continues(const Edge& first, const Edge& second, double tol)
{
    if (first.curve.arc != second.curve.arc)
        return false;
    if (first.curve.arc)
        return first.curve.center.distanceTo(second.curve.center) <= tol &&
               std::abs(first.curve.radius - second.curve.radius) <= tol && (first.Sweep() > 0) == (second.Sweep() > 0);
    const AcGeVector2d a = first.curve.end - first.curve.start, b = second.curve.end - second.curve.start;
    return std::abs(cross(a, b)) <= tol * a.length() && a.dotProduct(b) > 0.0;
}

// The face's outline: edges that go on along one line or circle joined,
// starting at the lowest, then leftmost vertex.
std::vector<Vertex> outlineOf(const Graph& graph, const std::vector<int>& face, double tol)
{
    // A whole circle stays two pieces: a polyline needs two vertices.
    const auto joins = [tol](const Edge& first, const Edge& second) {
        return continues(first, second, tol) && std::abs(first.Sweep() + second.Sweep()) < kTwoPi - 1e-9;
    };
    std::vector<Edge> joined;
    for (const int h : face) {
        const Edge& edge = graph.At(h);
        if (!joined.empty() && joins(joined.back(), edge)) {
            joined.back().curve.end = edge.curve.end;
            joined.back().curve.sweep += edge.Sweep();
        } else {
            joined.push_back(edge);
        }
    }
    if (joined.size() > 2 && joins(joined.back(), joined.front())) {
        joined.front().curve.start = joined.back().curve.start;
        joined.front().curve.sweep += joined.back().Sweep();
        joined.pop_back();
    }
    const auto lowest = std::min_element(joined.begin(), joined.end(), [tol](const Edge& a, const Edge& b) {
        const AcGePoint2d &p = a.curve.start, &q = b.curve.start;
        return std::abs(p.y - q.y) > tol ? p.y < q.y : p.x < q.x;
    });
    std::rotate(joined.begin(), lowest, joined.end());
    std::vector<Vertex> outline;
    for (const Edge& edge : joined)
        outline.push_back({edge.curve.start, edge.curve.arc ? std::tan(edge.Sweep() / 4.0) : 0.0});
    return outline;
}

double extentOf(const std::vector<Curve>& curves)
{
    double extent = 1.0;
    for (const Curve& curve : curves)
        for (const AcGePoint2d& p : {curve.start, curve.end, curve.center})
            extent = std::max({extent, std::abs(p.x), std::abs(p.y), curve.radius});
    return extent;
}

} // namespace

AcGePoint2d BoundaryTrace::Curve::At(double s) const
{
    if (!arc)
        return start + (end - start) * s;
    const double angle = startAngle + s * sweep;
    return center + AcGeVector2d(std::cos(angle), std::sin(angle)) * radius;
}

double BoundaryTrace::Curve::Length() const { return arc ? radius * sweep : start.distanceTo(end); }

void BoundaryTrace::AddLine(const AcGePoint2d& start, const AcGePoint2d& end)
{
    Curve curve;
    curve.start = start;
    curve.end = end;
    if (start.distanceTo(end) > 0.0)
        m_curves.push_back(curve);
}

void BoundaryTrace::AddArc(const AcGePoint2d& center, double radius, double startAngle, double endAngle)
{
    Curve curve;
    curve.arc = true;
    curve.center = center;
    curve.radius = radius;
    curve.startAngle = normalized(startAngle);
    curve.sweep = normalized(endAngle - startAngle);
    if (curve.sweep == 0.0)
        curve.sweep = kTwoPi;
    curve.start = curve.At(0.0);
    curve.end = curve.At(1.0);
    if (radius > 0.0)
        m_curves.push_back(curve);
}

std::vector<BoundaryTrace::Vertex> BoundaryTrace::RegionAround(const AcGePoint2d& point) const
{
    const double tol = 1e-8 * extentOf(m_curves);
    const Graph graph(m_curves, tol);
    const std::vector<std::vector<int>> faces = graph.Faces();
    const std::vector<int>* best = nullptr;
    double bestArea = 0.0;
    for (const std::vector<int>& face : faces) {
        const double area = doubleArea(graph, face);
        if (area > tol * tol && (best == nullptr || area < bestArea) && holds(graph, face, point)) {
            best = &face;
            bestArea = area;
        }
    }
    return best != nullptr ? outlineOf(graph, *best, tol) : std::vector<Vertex>();
}

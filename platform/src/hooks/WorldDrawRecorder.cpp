#include "hooks/WorldDrawRecorder.h"

#include "arx/db/AcDbPolyline.h"
#include "win/FileReplacement.h"

#include <sstream>

class WorldDrawRecorder::Traits : public AcGiSubEntityTraits {
public:
    void setColor(const Adesk::UInt16 color) override { m_color = color; }
    Adesk::UInt16 color() const override { return m_color; }

private:
    Adesk::UInt16 m_color = 256;
};

class WorldDrawRecorder::Geometry : public AcGiWorldGeometry {
public:
    explicit Geometry(WorldDrawRecorder& owner) : m_owner(owner) {}

    Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList, const AcGeVector3d* pNormal,
                            Adesk::IntPtr lBaseSubEntMarker) const override
    {
        (void)pNormal;
        (void)lBaseSubEntMarker;
        if (nbPoints < 2 || pVertexList == nullptr)
            return Adesk::kFalse;
        Polyline drawn;
        drawn.points.assign(pVertexList, pVertexList + nbPoints);
        drawn.bulges.assign(nbPoints, 0.0);
        record(drawn);
        return Adesk::kFalse;
    }

    Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) const override
    {
        const Adesk::UInt32 vertices = lwBuf.numVerts();
        if (vertices < 2 || fromIndex >= vertices)
            return Adesk::kFalse;
        const Adesk::UInt32 segments = lwBuf.isClosed() ? vertices : vertices - 1;
        const Adesk::UInt32 available = segments > fromIndex ? segments - fromIndex : 0;
        const Adesk::UInt32 count = numSegs == 0 || numSegs > available ? available : numSegs;
        if (count == 0)
            return Adesk::kFalse;
        Polyline drawn;
        drawn.closed = lwBuf.isClosed() && fromIndex == 0 && count == segments;
        const Adesk::UInt32 last = drawn.closed ? count - 1 : count;
        for (Adesk::UInt32 k = 0; k <= last; ++k) {
            const unsigned int index = (fromIndex + k) % vertices;
            AcGePoint3d point;
            double bulge = 0.0;
            lwBuf.getPointAt(index, point);
            if (k < count)
                lwBuf.getBulgeAt(index, bulge);
            drawn.points.push_back(point);
            drawn.bulges.push_back(bulge);
        }
        record(drawn);
        return Adesk::kFalse;
    }

    Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const override
    {
        m_owner.m_circles.push_back(Circle{center, radius, normal, m_owner.m_traits->color()});
        return Adesk::kFalse;
    }

    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const double height, const double width, const double oblique,
                        const wchar_t* pMsg) const override
    {
        Text drawn;
        drawn.position = position;
        drawn.normal = normal;
        drawn.direction = direction;
        drawn.height = height;
        drawn.width = width;
        drawn.oblique = oblique;
        drawn.text = pMsg != nullptr ? pMsg : L"";
        drawn.color = m_owner.m_traits->color();
        m_owner.m_texts.push_back(drawn);
        return Adesk::kFalse;
    }

private:
    void record(Polyline& drawn) const
    {
        drawn.color = m_owner.m_traits->color();
        m_owner.m_polylines.push_back(std::move(drawn));
    }

    WorldDrawRecorder& m_owner;
};

WorldDrawRecorder::WorldDrawRecorder() : m_traits(new Traits), m_geometry(new Geometry(*this)) {}

WorldDrawRecorder::~WorldDrawRecorder()
{
    delete m_geometry;
    delete m_traits;
}

AcGiWorldGeometry& WorldDrawRecorder::geometry() const { return *m_geometry; }

AcGiSubEntityTraits& WorldDrawRecorder::subEntityTraits() const { return *m_traits; }

void WorldDrawRecorder::clear()
{
    m_polylines.clear();
    m_texts.clear();
    m_circles.clear();
}

std::string WorldDrawRecorder::text() const
{
    std::ostringstream out;
    out.precision(12);
    for (const Circle& c : m_circles)
        out << "circle " << c.center.x << ' ' << c.center.y << ' ' << c.radius << ' ' << c.color << '\n';
    for (const Text& t : m_texts)
        out << "text " << t.position.x << ' ' << t.position.y << ' ' << t.height << ' ' << t.color << ' '
            << t.text.ToUtf8() << '\n';
    for (const Polyline& p : m_polylines) {
        out << "polyline " << p.color;
        for (const AcGePoint3d& point : p.points)
            out << ' ' << point.x << ' ' << point.y;
        out << '\n';
    }
    return out.str();
}

bool WorldDrawRecorder::writeTo(const CString& path, CString* error) const
{
    return CFileReplacement::Save(path, text(), error);
}

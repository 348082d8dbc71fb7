#pragma once
// A world-draw context that keeps what is drawn into it instead of showing
// it: polylines (world points, one bulge per vertex), circles and texts, each with
// the colour the traits held when it was drawn. Tests check an entity's
// graphics through it; the host can render from the record.

#include "arx/gi/AcGiWorldDraw.h"
#include "mfc/String.h"

#include <string>
#include <vector>

class WorldDrawRecorder : public AcGiWorldDraw {
public:
    struct Polyline {
        std::vector<AcGePoint3d> points;
        std::vector<double> bulges; // of the segment starting at each point
        bool closed = false;
        Adesk::UInt16 color = 256;
    };
    struct Text {
        AcGePoint3d position;
        AcGeVector3d normal;
        AcGeVector3d direction;
        double height = 0.0;
        double width = 1.0;
        double oblique = 0.0;
        CString text;
        Adesk::UInt16 color = 256;
    };

    struct Circle {
        AcGePoint3d center;
        double radius = 0.0;
        AcGeVector3d normal;
        Adesk::UInt16 color = 256;
    };

    WorldDrawRecorder();
    ~WorldDrawRecorder() override;
    WorldDrawRecorder(const WorldDrawRecorder&) = delete;
    WorldDrawRecorder& operator=(const WorldDrawRecorder&) = delete;

    AcGiWorldGeometry& geometry() const override;
    AcGiSubEntityTraits& subEntityTraits() const override;

    const std::vector<Polyline>& polylines() const { return m_polylines; }
    const std::vector<Text>& texts() const { return m_texts; }
    const std::vector<Circle>& circles() const { return m_circles; }
    bool isEmpty() const { return m_polylines.empty() && m_texts.empty() && m_circles.empty(); }
    void clear();
    // The record as lines of text (UTF-8), for a renderer to draw:
    //   circle CX CY RADIUS COLOR
    //   text X Y HEIGHT COLOR STRING
    //   polyline COLOR X1 Y1 X2 Y2 ...   (bulges left out)
    std::string text() const;
    // Replaces the file with the text (CFileReplacement); false with the
    // reason in error.
    bool writeTo(const CString& path, CString* error = nullptr) const;

private:
    class Geometry;
    class Traits;
    friend class Geometry;

    std::vector<Polyline> m_polylines;
    std::vector<Text> m_texts;
    std::vector<Circle> m_circles;
    Traits* m_traits;
    Geometry* m_geometry;
};

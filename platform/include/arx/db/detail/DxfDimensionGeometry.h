#pragma once
// The drawing of a dimension as the DXF format keeps it in the dimension's
// anonymous geometry block: extension lines, the dimension line or arc, an
// arrowhead or tick at each end (an insert of the arrow block, a tick line
// for DIMTSZ, a filled triangle when no block is set) and the text, all in
// world coordinates, each with the colour of its part.
//
// The 3-point angular dimension measures the angle swept counter-clockwise
// from its first to its second extension line; its arc is drawn over that
// same angle, through the arc point's radius.

#include "arx/db/detail/DimVarSet.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <vector>

class DxfDimensionGeometry {
public:
    enum Kind { kAligned, kAngular3Point };

    struct Input {
        Kind kind = kAligned;
        AcGePoint3d xLine1Point;
        AcGePoint3d xLine2Point;
        AcGePoint3d dimLinePoint; // aligned: on the dimension line; angular: on the arc
        AcGePoint3d center;       // angular only
        CString text;             // the dimension's own text: "" or with "<>" for the measurement
        bool useTextPosition = false;
        AcGePoint3d textPosition;
        DimVarSet vars;      // the style's variables with the dimension's overrides applied
        CString arrow1Block; // arrow block at the first and second end (DIMSAH applied);
        CString arrow2Block; // empty for the filled triangle
    };

    struct Primitive {
        enum Type { kLine, kArc, kSolid, kInsert, kText };
        Type type = kLine;
        AcGePoint3d points[4]; // line: 0-1; solid: 0-2 (3 repeats 2); insert/text: 0; arc: centre 0
        double radius = 0.0;
        double startAngle = 0.0; // radians
        double endAngle = 0.0;
        double rotation = 0.0; // insert/text, radians
        double scale = 1.0;    // insert
        double height = 0.0;   // text
        CString name;          // insert: block
        CString text;
        AcCmColor color;
    };

    static std::vector<Primitive> Build(const Input& input);
    // The measurement as the dimension shows it (the text when none is given).
    static CString MeasurementText(const Input& input);
    static double Measurement(const Input& input);

private:
    static void buildAligned(const Input& in, std::vector<Primitive>& out);
    static void buildAngular(const Input& in, std::vector<Primitive>& out);
    static void addArrow(const Input& in, const CString& block, const AcGePoint3d& tip, const AcGeVector3d& pointing,
                         std::vector<Primitive>& out);
    static void addText(const Input& in, const AcGePoint3d& anchor, const AcGeVector3d& along, const AcGeVector3d& up,
                        std::vector<Primitive>& out);
    static Primitive line(const AcGePoint3d& a, const AcGePoint3d& b, const AcCmColor& color);
    static CString formatNumber(double value, int decimals, int zeroSuppression, int separator);
};

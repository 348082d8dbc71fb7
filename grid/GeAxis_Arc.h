#pragma once
// The geometry generator of an arc grid: radial lines by central angles,
// concentric arcs by radial depths, about the base point.

#include "grid/AxisXML_Arc.h"
#include "grid/GeAxis.h"

class CGeAxis_Arc : public CGeAxis {
public:
    // More axes than this in one family are refused.
    static constexpr int kMaxFamilyAxes = 10000;

    CGeAxis_Arc();
    explicit CGeAxis_Arc(CAxisXML_Arc definition);
    ~CGeAxis_Arc() override;

    // Fills the record lists once; a definition whose counts, sizes or
    // offset step are out of range gives no records.
    void Analyse() override;

    // The total central angle in degrees.
    double GetTotalAngle();
    // The total radial depth.
    double TotalRadius();
    // Appends the grid's records and sets the insert point; nothing when
    // counts, sizes or the offset step are out of range.
    void GenerateArcGrid(CString layer);

protected:
    // One step of a chain, or the whole grid.
    enum Span { kOneStep, kWholeGrid };

    void AddAngleDimension(AcGePoint3d center, double radius, double startAngle, double endAngle, CString text1,
                           CString text2, Span span);
    void AddDepthDimension(AcGePoint3d p1, AcGePoint3d p2, AcGeVector3d direction, CString text1, CString text2,
                           Span span);
    // The extension line and ticks of one axis number, outward along direction.
    void AddNumberTag(AcGePoint3d point, AcGeVector3d direction, CString number, int kind, bool end);

private:
    // The whole parts of one, two and three offset steps.
    struct Steps {
        int one = 0;
        int two = 0;
        int three = 0;
    };
    // One page row: "num" spacings of "angle" or "radiusjs" from "qsaxis" to "zzaxis".
    struct FamilyRow {
        float spacing = 0.0f;
        int count = 0;
        CString first;
        CString last;
    };
    struct FamilyEnds {
        CString first;
        CString last;
    };

    // Also answers the two totals it checked.
    bool AreInputsInRange(double& totalAngle, double& totalDepth);
    FamilyRow ReadFamilyRow(CAxisXML::PAGE page, int row, const wchar_t* spacingColumn);
    FamilyEnds ReadFamilyEnds(CAxisXML::PAGE page);
    void GenerateRadialLines(const CString& layer, float innerRadius, float outerRadius);
    void GenerateArcs(float totalAngle, float innerRadius);
    void PlaceInsertPoint(float totalAngle, float innerRadius, float outerRadius);
    AcGePoint3d RotatedAboutBase(AcGePoint3d point, double angle) const;

    CAxisXML_Arc m_definition;
    Steps m_steps;
};

#pragma once
// The geometry generated from one grid definition: axis lines, extension
// lines, dimension ticks, linear dimensions, arc axes and arc dimensions.

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"
#include "grid/GePointIndex.h"
#include "mfc/Array.h"
#include "mfc/String.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

class CGeAxis {
public:
    // The kind word of every generated record and of every axis entity's tag.
    // Low bits say what a record is, high bits to which side or group it belongs.
    enum AxisLineType : int {
        kAxisLine = 0x0001,
        kExtensionLine = 0x0002,
        kSegmentDimension = 0x0008,
        kSegmentArrow = 0x0010,
        kTotalDimension = 0x0020,
        kTotalArrow = 0x0040,
        kBubbleText = 0x0080,
        kBubbleCircle = 0x0100,
        kLowerBay = 0x0200,
        kUpperBay = 0x0400,
        kLeftDepth = 0x0800,
        kRightDepth = 0x1000,
        kArcGroup = 0x2000,    // arc axes and the central-angle chain
        kRadialGroup = 0x4000, // radial lines and the radial-depth chain
        kBaySides = kLowerBay | kUpperBay,
        kDepthSides = kLeftDepth | kRightDepth,
        kBayAxisLine = kAxisLine | kBaySides,       // 0x601
        kDepthAxisLine = kAxisLine | kDepthSides,   // 0x1801
        kArcAxisLine = kAxisLine | kArcGroup,       // 0x2001
        kRadialAxisLine = kAxisLine | kRadialGroup, // 0x4001
    };

    class CGeObjectBase {
    public:
        CGeObjectBase(int kind, const CString& text1, const CString& text2);
        CString GetText1() const;

        int m_nKind;
        CString m_strText1;
        CString m_strText2;
    };

    // An axis line or an extension line; both texts are the axis number.
    class CGeAxisLine : public CGeObjectBase {
    public:
        CGeAxisLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer, int kind,
                    const CString& number);

        AcGePoint3d m_ptStart;
        AcGePoint3d m_ptEnd;
        CString m_strLayer;
    };

    // An arc axis or a central-angle dimension; angles in radians.
    class CGeAxisArc : public CGeObjectBase {
    public:
        CGeAxisArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                   const AcGeVector3d& normal, int kind, const CString& text1, const CString& text2);

        AcGePoint3d m_ptCenter;
        AcGeVector3d m_vecNormal;
        double m_dRadius;
        double m_dStartAngle;
        double m_dEndAngle;
    };

    class CGeAxisDimension : public CGeObjectBase {
    public:
        CGeAxisDimension(const AcGePoint3d& first, const AcGePoint3d& second, const CString& layer, int kind,
                         const CString& text1, const CString& text2);

        AcGePoint3d m_ptFirst;
        AcGePoint3d m_ptSecond;
        CString m_strLayer;
    };

    // A tick at one end of a dimension; both texts are the number there.
    class CGeAxisDimensionArrow : public CGeObjectBase {
    public:
        CGeAxisDimensionArrow(const AcGePoint3d& point, const AcGeVector3d& direction, const CString& layer, int kind,
                              const CString& text);
        CGeAxisDimensionArrow(const CGeAxisDimensionArrow&) = default;
        CGeAxisDimensionArrow& operator=(const CGeAxisDimensionArrow&) = default;
        virtual ~CGeAxisDimensionArrow();

        AcGePoint3d m_ptPoint;
        AcGeVector3d m_vecDirection;
        CString m_strLayer;
    };

    using LineArray = CArray<CGeAxisLine>;
    using ArcArray = CArray<CGeAxisArc>;
    using DimensionArray = CArray<CGeAxisDimension>;
    using ArrowArray = CArray<CGeAxisDimensionArrow>;

    CGeAxis();
    virtual ~CGeAxis();

    virtual void Analyse();
    virtual AcGePoint3d GetBasePoint();
    virtual AcGePoint3d GetInsertPoint();
    virtual double GetTextSize();
    virtual double GetOffsetBase();

    // Read when Analyse starts.
    void SetLineLayer(CString layer);
    void SetOffstBase(double step);

    // The records, in the order the generator appended them.
    const LineArray& GetAxisLines() const { return m_arrAxisLines; }
    const LineArray& GetExtensionLines() const { return m_arrExtensionLines; }
    const ArrowArray& GetArrows() const { return m_arrArrows; }
    const DimensionArray& GetDimensions() const { return m_arrDimensions; }
    const ArcArray& GetArcs() const { return m_arrArcs; }
    const ArcArray& GetArcDimensions() const { return m_arrArcDimensions; }

protected:
    // Skews the point about base so that the depth direction runs at angle
    // degrees to the bay direction (the x axis).
    void TransformBy_XYAngle(AcGePoint3d base, AcGePoint3d& point, float angle);
    // The duplicate tests answer as walks of their lists would, from indexes
    // that take in the records appended since the last test. A generator that
    // changes records already in a list calls ForgetDuplicateIndexes.
    int IsLineExist(CString number);
    // Either order of the two points.
    int IsDimensionExist(AcGePoint3d a, AcGePoint3d b);
    int IsDimLineExist(CString text, AxisLineType kind);
    int IsArrowExist(AcGePoint3d point);
    void ForgetDuplicateIndexes();
    // The successor of a plain integer or a single letter a..y / A..Y; "-1" otherwise.
    CString IncreaseAxisNum(CString number);
    // Truncates toward zero when the value is finite and fits an int.
    static bool TruncateToInt(double value, int& result);

    LineArray m_arrAxisLines;
    LineArray m_arrExtensionLines;
    ArrowArray m_arrArrows;
    DimensionArray m_arrDimensions;
    ArcArray m_arrArcs;
    ArcArray m_arrArcDimensions;
    CString m_strLineLayer;
    CString m_strDimLayer;
    AcGePoint3d m_ptBase;
    AcGePoint3d m_ptInsert;
    double m_dTextSize;
    double m_dOffsetBase;

private:
    // What the duplicate tests look up, with the number of records of each
    // list taken in so far.
    struct DuplicateIndexes {
        std::unordered_set<CString> lineNumbers;
        int lines = 0;
        std::unordered_map<CString, std::vector<int>> extensionKinds;
        int extensionLines = 0;
        CGePointIndex dimensionStarts;
        CGePointIndex arrowPoints;
    };

    void TakeInAxisLines();
    void TakeInExtensionLines();
    void TakeInDimensions();
    void TakeInArrows();

    DuplicateIndexes m_duplicates;
};

#pragma once
// The geometry generator of a straight grid.

#include "arx/AcArray.h"
#include "grid/AxisNum.h"
#include "grid/AxisXML_Line.h"
#include "grid/GeAxis.h"
#include "grid/MapItem.h"
#include "mfc/StringArray.h"

class CGeAxis_Line : public CGeAxis {
public:
    // Merged axis numbers of two opposite sides with their positions along
    // the side, ascending, the first at 0.
    class CNumberPositions : public CArray<CMapItem<CString, double>> {
    public:
        void Add(const CString& number, double position);
        // The first item whose number equals the text exactly; -1 when none.
        int FindNumber(const CString& number) const;
        // The index of the item at x (as CompareDbl finds it) by a binary
        // search of the ascending positions; -1 when none.
        int FindAscendingPosition(double x) const;
        double GetPositionAt(int index) const;
        CString GetNumberAt(int index) const;
    };

    // The rows of one side as parallel arrays, row i of the page in element i.
    struct SideRows {
        AcArray<double> spacings;
        AcArray<int> counts;
        CStringArray firsts;
        CStringArray lasts;
    };

    // More positions than this from one side are refused.
    static constexpr int kMaxSidePositions = 10000;

    CGeAxis_Line();
    explicit CGeAxis_Line(CAxisXML_Line definition);
    ~CGeAxis_Line() override;

    // Fills the record lists once; a definition whose counts, lengths or
    // offset step are out of range gives no records.
    void Analyse() override;
    AcGePoint3d GetCenterPoint();

    // Positions of the merged lists, truncated toward zero; 0 when empty.
    int GetBayLength();
    int GetDepthLength();

    // Walks the list for x. order 1 stops at the first larger position, 0 at
    // the first smaller one, any other walks it all. 1 when found at index;
    // else 0 with the index where the walk stopped.
    static int FindPosition(double x, const CNumberPositions& list, int order, int& index);
    // 1 with the index of x in ascending positions; else 0 with its insertion index.
    static int FindSortedPosition(double x, const CArray<double>& positions, int& index);

    // Lays side 1, merges side 2 into it, numbers the blanks (forward when
    // ascending is 1) and rejects contradictions; message says why on 0.
    static int ValidateSidePair(const AcArray<double>& spacings1, const AcArray<int>& counts1,
                                const CStringArray& firsts1, const CStringArray& lasts1,
                                const AcArray<double>& spacings2, const AcArray<int>& counts2,
                                const CStringArray& firsts2, const CStringArray& lasts2, int ascending,
                                CArray<double>& positions, CStringArray& numbers, CString& message);
    // Lays one side into empty lists, or merges it into filled ones.
    static int MergeSidePositions(const AcArray<double>& spacings, const AcArray<int>& counts,
                                  const CStringArray& firsts, const CStringArray& lasts, int ascending,
                                  CArray<double>& positions, CStringArray& numbers, CString& message);

    int ReadSidePair(CAxisXML::PAGE page, CArray<double>& positions, CStringArray& numbers, CString& message);
    int BuildNumberPositions(CAxisXML::PAGE page, CNumberPositions& list);

protected:
    void GenerateBayAxes(CString layer, int side);
    void GenerateDepthAxes(CString layer, int side);
    void AddDimensionChainItem(AcGePoint3d p1, AcGePoint3d p2, AcGeVector3d dir, int level, CString textA,
                               CString textB);
    void AddTotalDimension(AcGePoint3d p1, AcGePoint3d p2, int level, CString textA, CString textB);
    void SkewAllGeometry();
    void PlaceInsertPoint();
    void ComputeGridCentre();

private:
    // The integer lengths of the layout, truncated toward zero.
    struct Layout {
        int bayLength = 0;   // KJ
        int depthLength = 0; // JS
        int offset = 0;      // OB
        int offset2 = 0;     // O2
        int totalOffset = 0; // T
        int maxBay = 0;      // KJm
        int maxDepth = 0;    // JSm
    };
    // How one side is laid out.
    struct SideFrame {
        const CNumberPositions* list;
        AcGeVector3d along;
        AcGeVector3d dir;
        AcGePoint3d low;
        AcGePoint3d high;
        int axisKind;
        int level;
        bool outerIsHigh;
        AcGeVector3d totalShift;
    };

    // The last position truncated toward zero, 0 for an empty list; false
    // when it does not fit an int.
    static bool ListLength(const CNumberPositions& list, int& length);
    // The most positions the rows of one side lay out: the first axis and
    // one per spacing, a row of fewer than one counted as one.
    static long long SidePositionCount(const AcArray<int>& counts);
    void ReadPageRows(CAxisXML::PAGE page, SideRows& rows);
    bool ArePagesInRange();
    bool ComputeLayout();
    void GenerateSideAxes(const CString& layer, int side, const SideFrame& frame);
    CString NextNumber(const SideFrame& frame, const CAxisNum& axisNum, double position, const CString& current,
                       int flag);
    static int LayOutSide(const AcArray<double>& spacings, const AcArray<int>& counts, const CStringArray& firsts,
                          const CStringArray& lasts, CArray<double>& positions, CStringArray& numbers,
                          CString& message);
    static int MergeOwnPositions(const CArray<double>& own, const CStringArray& ownNumbers, CArray<double>& positions,
                                 CStringArray& numbers, CString& message);
    static void FillBlankNumbers(CStringArray& numbers, int ascending);
    static int CheckUniqueNumbers(const CStringArray& numbers, CString& message);

    CAxisXML_Line m_definition;
    CNumberPositions m_bayList;
    CNumberPositions m_depthList;
    AcGePoint3d m_ptCenter;
    Layout m_layout;
};

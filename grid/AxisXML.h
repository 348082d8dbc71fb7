#pragma once
// The grid definition: the base of the straight and the arc kind, the page
// and kind selectors, and the row document that carries a definition as text.

#include "dataset/NDbDataSet.h"

#include "mfc/String.h"

#include <functional>

class CDataSet_Axis;

class CAxisXML {
public:
    // The kind of a definition text, the value of its "AxisType" row.
    enum AXISTYPE : int {
        AXISTYPE_LINE = 0,
        AXISTYPE_ARC = 1,
    };

    // A page of a definition. The side opposite page p (0 to 3) is (p + 2) % 4.
    enum PAGE : int {
        PAGE_XKJ = 0,      // lower bays
        PAGE_ZJS = 1,      // left depths
        PAGE_SKJ = 2,      // upper bays
        PAGE_YJS = 3,      // right depths
        PAGE_YXJ = 4,      // arc central angles
        PAGE_RADIUSJS = 5, // arc radial depths
    };

    // The row document of a definition text: one row per setting.
    class CDataSet_AxisXML : public NDbDataSet {
    public:
        CDataSet_AxisXML();
        ~CDataSet_AxisXML() override;
        // "name", "value1", "value2", "value3", "description".
        int InitFieldStr() override;
    };

    CAxisXML();
    CAxisXML(const CAxisXML& other);
    CAxisXML& operator=(const CAxisXML& other);

    virtual ~CAxisXML();
    virtual void LoadFromXML(CString text);
    virtual void SaveToXML(CString& text);
    virtual int GetGridRowCount(PAGE page);
    virtual float GetGridValueAsFloat(PAGE page, int row, CString column);
    virtual CString GetGridValueAsString(PAGE page, int row, CString column);
    virtual int GetGridValueAsInteger(PAGE page, int row, CString column);
    virtual double GetMinLength(PAGE page);
    // 0 straight grid, 1 arc grid, 2 this base.
    virtual int TypeOf();
    virtual void Reset();

    float GetRotateAngle() const;
    void SetRotateAngle(float angle);

    // The "value1" of the text's first "AxisType" row; 0 when there is none.
    AXISTYPE GetTypeOf(CString text) const;

protected:
    // What one row of a definition text holds for its reader.
    using RowVisitor = std::function<void(const CString& name, const CString& value1, const CString& value2)>;

    // Visits the rows of a definition text in order; a text without rows visits none.
    static void VisitRows(const CString& text, const RowVisitor& visit);
    // Appends a setting row; an empty value2 leaves that cell empty.
    static void AppendRow(CDataSet_AxisXML& doc, const wchar_t* name, const CString& value1, const CString& value2,
                          const wchar_t* description);
    static CString FormatFloat(const wchar_t* format, float value);
    static CString FormatInt(int value);
    static CString FormatFlag(int flag);
    // _wtof narrowed to a single float; magnitudes beyond float give infinity.
    static float ToFloat(const CString& text);
    // A setting's value: as ToFloat, but 0 beyond the float range or when
    // not finite, so that every setting loaded saves and reloads equal.
    static float ToSetting(const CString& text);
    // 1 only for the text "1".
    static int ToFlag(const CString& text);
    // A total truncated toward zero; 0 when it is not finite or does not fit an int.
    static int TruncateTotal(float total);
    // A length as double; 0 when it is not finite or does not fit an int.
    static double CheckedLength(float total);

    // Page access shared by the two kinds. page is null for a page the kind
    // has not; owner names the kind in the messages.
    static int PageRowCount(const CDataSet_Axis* page);
    static int PageInteger(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner);
    static float PageFloat(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner);
    static CString PageString(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner);
    // Stores a page text in its field and reloads the page from it.
    static void StorePageText(CString& field, CDataSet_Axis& page, const CString& text);

    // Through the page accessors, the row count taken anew before each row:
    // the smallest value of a column (0 without rows), and the sum of "num"
    // times the column, both in single floats.
    float SmallestInPage(PAGE page, const wchar_t* column);
    float PageTotal(PAGE page, const wchar_t* column);

    // Runs the suite's numbered timing clock for the scope.
    class CClockScope {
    public:
        explicit CClockScope(int clock);
        ~CClockScope();
        CClockScope(const CClockScope&) = delete;
        CClockScope& operator=(const CClockScope&) = delete;

    private:
        int m_clock;
    };

    float m_fRotateAngle;
};

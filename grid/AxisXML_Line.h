#pragma once
// The definition of a straight axis grid: bays along the lower and upper
// sides, depths along the left and right sides.

#include "grid/AxisXML.h"
#include "grid/DataSet_Axis.h"

class CAxisXML_Line : public CAxisXML {
public:
    CAxisXML_Line();
    CAxisXML_Line(const CAxisXML_Line& source);
    void operator=(const CAxisXML_Line& source);
    ~CAxisXML_Line() override;

    void LoadFromXML(CString text) override;
    void SaveToXML(CString& text) override;
    // Pages 0 to 3; rows are numbered from 0.
    int GetGridRowCount(PAGE page) override;
    float GetGridValueAsFloat(PAGE page, int row, CString column) override;
    CString GetGridValueAsString(PAGE page, int row, CString column) override;
    int GetGridValueAsInteger(PAGE page, int row, CString column) override;
    // The smallest "axisjj" of a page; 0 for a page without rows.
    double GetMinLength(PAGE page) override;
    int TypeOf() override;
    void Reset() override;

    int GetOriginAt() const;
    void SetOriginAt(int originAt);
    int GetAutoZH() const;
    void SetAutoZH(int autoZH);
    float GetAxisAngle() const;
    void SetAxisAngle(float angle);

    CString GetSKJXML() const;
    CString GetXKJXML() const;
    CString GetZJSXML() const;
    CString GetYJSXML() const;
    // Store the page text and reload that page from it.
    void SetSKJXML(CString text);
    void SetXKJXML(CString text);
    void SetZJSXML(CString text);
    void SetYJSXML(CString text);

    int IsSKJShow() const;
    int IsXKJShow() const;
    int IsZJSShow() const;
    int IsYJSShow() const;
    void SetSKJShow(int show);
    void SetXKJShow(int show);
    void SetZJSShow(int show);
    void SetYJSShow(int show);

    // The length of a page (sum of "num" times "axisjj"), or of the opposite
    // page when the page has no rows.
    double GetLengthOfJSOrKJ(PAGE page);
    // The longer of the upper and lower bays.
    double GetMaxLengthOfKJ();
    // The longer of the left and right depths.
    double GetMaxLengthOfJS();

    // The first "qsaxis" and the last "zzaxis" of a page, or of its opposite
    // page when it has no rows. 1 when found; else 0, strings untouched.
    int GetAxisNumofKJOrJS(PAGE page, CString& first, CString& last);
    // From the lower bays, else the upper bays.
    int GetAxisNumofKJ(CString& first, CString& last);
    // From the left depths, else the right depths.
    int GetAxisNumofJS(CString& first, CString& last);

private:
    CDataSet_Axis* Page(PAGE page);
    double PageLength(PAGE page);

    int m_nOriginAt;
    int m_nAutoZH;
    float m_fAxisAngle;
    CString m_strSKJXML;
    CString m_strXKJXML;
    CString m_strZJSXML;
    CString m_strYJSXML;
    int m_nSKJShow;
    int m_nXKJShow;
    int m_nZJSShow;
    int m_nYJSShow;
    CDataSet_Axis m_dsSKJ;
    CDataSet_Axis m_dsXKJ;
    CDataSet_Axis m_dsZJS;
    CDataSet_Axis m_dsYJS;
};

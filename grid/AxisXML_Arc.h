#pragma once
// The definition of an arc axis grid: radial lines separated by central
// angles and concentric arcs separated by radial depths.

#include "grid/AxisXML.h"
#include "grid/DataSet_Axis.h"

class CAxisXML_Arc : public CAxisXML {
public:
    CAxisXML_Arc();
    CAxisXML_Arc(const CAxisXML_Arc& source);
    void operator=(const CAxisXML_Arc& source);
    ~CAxisXML_Arc() override;

    void LoadFromXML(CString text) override;
    void SaveToXML(CString& text) override;
    // Pages 4 and 5; rows are numbered from 0. The row count reloads the
    // page from its text first; the value accessors do not.
    int GetGridRowCount(PAGE page) override;
    float GetGridValueAsFloat(PAGE page, int row, CString column) override;
    CString GetGridValueAsString(PAGE page, int row, CString column) override;
    int GetGridValueAsInteger(PAGE page, int row, CString column) override;
    // Page 5: the smallest "radiusjs"; page 4: the smallest "angle"; 0 without rows.
    double GetMinLength(PAGE page) override;
    int TypeOf() override;
    void Reset() override;

    int GetOriginAt() const;
    void SetOriginAt(int originAt);
    int GetAutoZH() const;
    void SetAutoZH(int autoZH);
    float GetMinRadius() const;
    void SetMinRadius(float radius);

    CString GetYXJXML() const;
    CString GetRadiusJSXML() const;
    // Store the page text and reload that page from it.
    void SetYXJXML(CString text);
    void SetRadiusJSXML(CString text);

    int IsYXJShow() const;
    int IsRadiusJSShow() const;
    void SetYXJShow(int show);
    void SetRadiusJSShow(int show);

    int GetAlignStyle() const;
    void SetAlignStyle(int style);
    int GetJSBZAt() const;
    void SetJSBZAt(int at);

    // The total central angle (sum of "num" times "angle"), truncated toward zero.
    int GetMaxLengthOfYXJ();
    // The total radial depth (sum of "num" times "radiusjs"), truncated toward zero.
    int GetMaxLengthOfJS();

private:
    CDataSet_Axis* Page(PAGE page);
    const CString* PageText(PAGE page) const;

    int m_nOriginAt;
    int m_nAutoZH;
    float m_fMinRadius;
    CString m_strYXJXML;
    CString m_strRadiusJSXML;
    int m_nYXJShow;
    int m_nRadiusJSShow;
    int m_nAlignStyle;
    int m_nJSBZAt;
    CDataSet_Axis m_dsYXJ;
    CDataSet_Axis m_dsRadiusJS;
};

#include "grid/AxisXML_Line.h"

#include "arx/AcUt.h"
#include "win/Crt.h"

#include <algorithm>

namespace {

constexpr wchar_t kOwner[] = L"CAxisXML_Line";

} // namespace

CAxisXML_Line::CAxisXML_Line()
    : m_nOriginAt(0),
      m_nAutoZH(0),
      m_fAxisAngle(90.0f),
      m_nSKJShow(1),
      m_nXKJShow(1),
      m_nZJSShow(1),
      m_nYJSShow(1)
{
    m_dsSKJ.InitFieldStr();
    m_dsXKJ.InitFieldStr();
    m_dsZJS.InitFieldStr();
    m_dsYJS.InitFieldStr();
}

CAxisXML_Line::CAxisXML_Line(const CAxisXML_Line& source) : CAxisXML_Line() { *this = source; }

void CAxisXML_Line::operator=(const CAxisXML_Line& source)
{
    if (&source == this)
        return;
    m_fAxisAngle = source.m_fAxisAngle;
    m_fRotateAngle = source.m_fRotateAngle;
    m_nOriginAt = source.m_nOriginAt;
    m_nAutoZH = source.m_nAutoZH;
    SetSKJXML(source.m_strSKJXML);
    SetXKJXML(source.m_strXKJXML);
    SetZJSXML(source.m_strZJSXML);
    SetYJSXML(source.m_strYJSXML);
    m_nSKJShow = source.m_nSKJShow;
    m_nXKJShow = source.m_nXKJShow;
    m_nZJSShow = source.m_nZJSShow;
    m_nYJSShow = source.m_nYJSShow;
    m_dsSKJ = source.m_dsSKJ;
    m_dsXKJ = source.m_dsXKJ;
    m_dsZJS = source.m_dsZJS;
    m_dsYJS = source.m_dsYJS;
}

CAxisXML_Line::~CAxisXML_Line() = default;

void CAxisXML_Line::LoadFromXML(CString text)
{
    VisitRows(text, [this](const CString& name, const CString& value1, const CString& value2) {
        if (name.CompareNoCase(L"AxisAngle") == 0) {
            m_fAxisAngle = ToSetting(value1);
        } else if (name.CompareNoCase(L"RotateAngle") == 0) {
            m_fRotateAngle = ToSetting(value1);
        } else if (name.CompareNoCase(L"OriginAt") == 0) {
            m_nOriginAt = _wtoi(value1);
        } else if (name.CompareNoCase(L"AutoZH") == 0) {
            m_nAutoZH = _wtoi(value1);
        } else if (name.CompareNoCase(L"skjxml") == 0) {
            SetSKJXML(value1);
            m_nSKJShow = ToFlag(value2);
        } else if (name.CompareNoCase(L"xkjxml") == 0) {
            SetXKJXML(value1);
            m_nXKJShow = ToFlag(value2);
        } else if (name.CompareNoCase(L"zjsxml") == 0) {
            SetZJSXML(value1);
            m_nZJSShow = ToFlag(value2);
        } else if (name.CompareNoCase(L"yjsxml") == 0) {
            SetYJSXML(value1);
            m_nYJSShow = ToFlag(value2);
        }
    });
}

void CAxisXML_Line::SaveToXML(CString& text)
{
    CDataSet_AxisXML doc;
    doc.InitFieldStr();
    AppendRow(doc, L"AxisType", L"0", CString(), L"轴网类型:0 直线轴网 1 弧形轴网");
    AppendRow(doc, L"AxisAngle", FormatFloat(L"%.2f", m_fAxisAngle), CString(), L"纵横轴夹角");
    AppendRow(doc, L"RotateAngle", FormatFloat(L"%.2f", m_fRotateAngle), CString(), L"网轴旋转角度");
    AppendRow(doc, L"OriginAt", FormatInt(m_nOriginAt), CString(), L"插入点");
    AppendRow(doc, L"AutoZH", FormatInt(m_nAutoZH), CString(),
              L"自动排轴号( 3位的二进制abc,a表示是否自动排序 b表示是否正向排序 c表示是否反向排序)");
    AppendRow(doc, L"xkjxml", m_strXKJXML, FormatFlag(m_nXKJShow), L"下开间xml");
    AppendRow(doc, L"zjsxml", m_strZJSXML, FormatFlag(m_nZJSShow), L"左进深xml");
    AppendRow(doc, L"skjxml", m_strSKJXML, FormatFlag(m_nSKJShow), L"上开间xml");
    AppendRow(doc, L"yjsxml", m_strYJSXML, FormatFlag(m_nYJSShow), L"右进深xml");
    doc.SaveDataSetXMLBuf(text);
}

int CAxisXML_Line::GetGridRowCount(PAGE page)
{
    CClockScope clock(21);
    return PageRowCount(Page(page));
}

int CAxisXML_Line::GetGridValueAsInteger(PAGE page, int row, CString column)
{
    CClockScope clock(22);
    return PageInteger(Page(page), row, column, kOwner);
}

float CAxisXML_Line::GetGridValueAsFloat(PAGE page, int row, CString column)
{
    CClockScope clock(23);
    return PageFloat(Page(page), row, column, kOwner);
}

CString CAxisXML_Line::GetGridValueAsString(PAGE page, int row, CString column)
{
    CClockScope clock(24);
    return PageString(Page(page), row, column, kOwner);
}

double CAxisXML_Line::GetMinLength(PAGE page) { return SmallestInPage(page, L"axisjj"); }

int CAxisXML_Line::TypeOf() { return 0; }

void CAxisXML_Line::Reset()
{
    CAxisXML::Reset();
    m_nOriginAt = 0;
    m_nAutoZH = 0;
    m_fAxisAngle = 90.0f;
    m_strSKJXML.Empty();
    m_strXKJXML.Empty();
    m_strZJSXML.Empty();
    m_strYJSXML.Empty();
    m_nSKJShow = 1;
    m_nXKJShow = 1;
    m_nZJSShow = 1;
    m_nYJSShow = 1;
    m_dsSKJ.Reset();
    m_dsXKJ.Reset();
    m_dsZJS.Reset();
    m_dsYJS.Reset();
}

int CAxisXML_Line::GetOriginAt() const { return m_nOriginAt; }
void CAxisXML_Line::SetOriginAt(int originAt) { m_nOriginAt = originAt; }
int CAxisXML_Line::GetAutoZH() const { return m_nAutoZH; }
void CAxisXML_Line::SetAutoZH(int autoZH) { m_nAutoZH = autoZH; }
float CAxisXML_Line::GetAxisAngle() const { return m_fAxisAngle; }
void CAxisXML_Line::SetAxisAngle(float angle) { m_fAxisAngle = angle; }

CString CAxisXML_Line::GetSKJXML() const { return m_strSKJXML; }
CString CAxisXML_Line::GetXKJXML() const { return m_strXKJXML; }
CString CAxisXML_Line::GetZJSXML() const { return m_strZJSXML; }
CString CAxisXML_Line::GetYJSXML() const { return m_strYJSXML; }

void CAxisXML_Line::SetSKJXML(CString text) { StorePageText(m_strSKJXML, m_dsSKJ, text); }

void CAxisXML_Line::SetXKJXML(CString text) { StorePageText(m_strXKJXML, m_dsXKJ, text); }

void CAxisXML_Line::SetZJSXML(CString text) { StorePageText(m_strZJSXML, m_dsZJS, text); }

void CAxisXML_Line::SetYJSXML(CString text) { StorePageText(m_strYJSXML, m_dsYJS, text); }

int CAxisXML_Line::IsSKJShow() const { return m_nSKJShow; }
int CAxisXML_Line::IsXKJShow() const { return m_nXKJShow; }
int CAxisXML_Line::IsZJSShow() const { return m_nZJSShow; }
int CAxisXML_Line::IsYJSShow() const { return m_nYJSShow; }
void CAxisXML_Line::SetSKJShow(int show) { m_nSKJShow = show; }
void CAxisXML_Line::SetXKJShow(int show) { m_nXKJShow = show; }
void CAxisXML_Line::SetZJSShow(int show) { m_nZJSShow = show; }
void CAxisXML_Line::SetYJSShow(int show) { m_nYJSShow = show; }

double CAxisXML_Line::GetLengthOfJSOrKJ(PAGE page)
{
    if (GetGridRowCount(page) == 0)
        page = static_cast<PAGE>((page + 2) % 4);
    return PageLength(page);
}

double CAxisXML_Line::GetMaxLengthOfKJ() { return std::max(PageLength(PAGE_SKJ), PageLength(PAGE_XKJ)); }

double CAxisXML_Line::GetMaxLengthOfJS() { return std::max(PageLength(PAGE_ZJS), PageLength(PAGE_YJS)); }

int CAxisXML_Line::GetAxisNumofKJOrJS(PAGE page, CString& first, CString& last)
{
    if (GetGridRowCount(page) == 0)
        page = static_cast<PAGE>((page + 2) % 4);
    if (page < PAGE_XKJ || page > PAGE_YJS)
        return 0;
    const int rows = GetGridRowCount(page);
    if (rows <= 0)
        return 0;
    first = GetGridValueAsString(page, 0, L"qsaxis");
    last = GetGridValueAsString(page, rows - 1, L"zzaxis");
    return 1;
}

int CAxisXML_Line::GetAxisNumofKJ(CString& first, CString& last)
{
    if (GetAxisNumofKJOrJS(PAGE_XKJ, first, last) == 1)
        return 1;
    acutPrintf(L"\n CAxisXML_Line::GetAxisNumofKJ is error! ");
    return 0;
}

int CAxisXML_Line::GetAxisNumofJS(CString& first, CString& last) { return GetAxisNumofKJOrJS(PAGE_ZJS, first, last); }

CDataSet_Axis* CAxisXML_Line::Page(PAGE page)
{
    switch (page) {
    case PAGE_XKJ:
        return &m_dsXKJ;
    case PAGE_ZJS:
        return &m_dsZJS;
    case PAGE_SKJ:
        return &m_dsSKJ;
    case PAGE_YJS:
        return &m_dsYJS;
    default:
        return nullptr;
    }
}

// 0 when the total is no usable length.
double CAxisXML_Line::PageLength(PAGE page) { return CheckedLength(PageTotal(page, L"axisjj")); }

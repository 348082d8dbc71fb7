#include "grid/AxisXML_Arc.h"

#include "logicdata/UIFunction.h"
#include "win/Crt.h"

namespace {

constexpr wchar_t kOwner[] = L"CAxisXML_Arc";

} // namespace

CAxisXML_Arc::CAxisXML_Arc()
    : m_nOriginAt(0),
      m_nAutoZH(0),
      m_fMinRadius(0.0f),
      m_nYXJShow(1),
      m_nRadiusJSShow(1),
      m_nAlignStyle(0),
      m_nJSBZAt(0)
{
    m_dsYXJ.InitFieldStr();
    m_dsRadiusJS.InitFieldStr();
}

CAxisXML_Arc::CAxisXML_Arc(const CAxisXML_Arc& source) : CAxisXML_Arc() { *this = source; }

void CAxisXML_Arc::operator=(const CAxisXML_Arc& source)
{
    if (&source == this)
        return;
    m_fRotateAngle = source.m_fRotateAngle;
    m_nOriginAt = source.m_nOriginAt;
    m_nAutoZH = source.m_nAutoZH;
    m_fMinRadius = source.m_fMinRadius;
    m_nAlignStyle = source.m_nAlignStyle;
    SetYXJXML(source.m_strYXJXML);
    SetRadiusJSXML(source.m_strRadiusJSXML);
    m_nJSBZAt = source.m_nJSBZAt;
    m_nYXJShow = source.m_nYXJShow;
    m_nRadiusJSShow = source.m_nRadiusJSShow;
    m_dsRadiusJS = source.m_dsRadiusJS;
    m_dsYXJ = source.m_dsYXJ;
}

CAxisXML_Arc::~CAxisXML_Arc() = default;

void CAxisXML_Arc::LoadFromXML(CString text)
{
    VisitRows(text, [this](const CString& name, const CString& value1, const CString& value2) {
        if (name.CompareNoCase(L"RotateAngle") == 0) {
            m_fRotateAngle = ToSetting(value1);
        } else if (name.CompareNoCase(L"MinRadius") == 0) {
            m_fMinRadius = ToSetting(value1);
        } else if (name.CompareNoCase(L"OriginAt") == 0) {
            m_nOriginAt = _wtoi(value1);
        } else if (name.CompareNoCase(L"AutoZH") == 0) {
            m_nAutoZH = _wtoi(value1);
        } else if (name.CompareNoCase(L"AlignStyle") == 0) {
            m_nAlignStyle = _wtoi(value1);
        } else if (name.CompareNoCase(L"JSBZAt") == 0) {
            m_nJSBZAt = _wtoi(value1);
        } else if (name.CompareNoCase(L"YXJxml") == 0) {
            SetYXJXML(value1);
            m_nYXJShow = ToFlag(value2);
        } else if (name.CompareNoCase(L"RadiusJSxml") == 0) {
            SetRadiusJSXML(value1);
            m_nRadiusJSShow = ToFlag(value2);
        }
    });
}

void CAxisXML_Arc::SaveToXML(CString& text)
{
    CDataSet_AxisXML doc;
    doc.InitFieldStr();
    AppendRow(doc, L"AxisType", L"1", CString(), L"轴网类型:0 直线轴网 1 弧形轴网");
    AppendRow(doc, L"RotateAngle", FormatFloat(L"%.2f", m_fRotateAngle), CString(), L"网轴旋转角度");
    AppendRow(doc, L"OriginAt", FormatInt(m_nOriginAt), CString(), L"插入点");
    // The arc kind's description has no closing parenthesis.
    AppendRow(doc, L"AutoZH", FormatInt(m_nAutoZH), CString(),
              L"自动排轴号( 3位的二进制abc,a表示是否自动排序 b表示是否正向排序 c表示是否反向排序");
    AppendRow(doc, L"MinRadius", FormatFloat(L"%.3f", m_fMinRadius), CString(), L"起始半径");
    AppendRow(doc, L"AlignStyle", FormatInt(m_nAlignStyle), CString(), L"轴网对齐方式 0:无对齐方式 1按X对齐 2按Y对齐");
    AppendRow(doc, L"YXJxml", m_strYXJXML, FormatFlag(m_nYXJShow), L"圆心角xml");
    AppendRow(doc, L"RadiusJSxml", m_strRadiusJSXML, FormatFlag(m_nRadiusJSShow), L"进深xml");
    AppendRow(doc, L"JSBZAt", FormatInt(m_nJSBZAt), CString(), L"进深标注的位置：0:起始端,1终止端");
    doc.SaveDataSetXMLBuf(text);
}

int CAxisXML_Arc::GetGridRowCount(PAGE page)
{
    CClockScope clock(21);
    CDataSet_Axis* rows = Page(page);
    if (rows != nullptr)
        rows->LoadDataSetXMLBuf(*PageText(page), 0);
    return PageRowCount(rows);
}

int CAxisXML_Arc::GetGridValueAsInteger(PAGE page, int row, CString column)
{
    CClockScope clock(22);
    return PageInteger(Page(page), row, column, kOwner);
}

float CAxisXML_Arc::GetGridValueAsFloat(PAGE page, int row, CString column)
{
    CClockScope clock(23);
    return PageFloat(Page(page), row, column, kOwner);
}

CString CAxisXML_Arc::GetGridValueAsString(PAGE page, int row, CString column)
{
    CClockScope clock(24);
    return PageString(Page(page), row, column, kOwner);
}

double CAxisXML_Arc::GetMinLength(PAGE page)
{
    // Column names in the case the callers of the library write them.
    return SmallestInPage(page, page == PAGE_RADIUSJS ? L"RadiusJS" : L"Angle");
}

int CAxisXML_Arc::TypeOf() { return 1; }

void CAxisXML_Arc::Reset()
{
    CAxisXML::Reset();
    m_nOriginAt = 0;
    m_nAutoZH = 0;
    m_fMinRadius = 0.0f;
    m_strYXJXML.Empty();
    m_strRadiusJSXML.Empty();
    m_nYXJShow = 1;
    m_nRadiusJSShow = 1;
    m_nAlignStyle = 0;
    m_nJSBZAt = 0;
    m_dsYXJ.Reset();
    m_dsRadiusJS.Reset();
}

int CAxisXML_Arc::GetOriginAt() const { return m_nOriginAt; }
void CAxisXML_Arc::SetOriginAt(int originAt) { m_nOriginAt = originAt; }
int CAxisXML_Arc::GetAutoZH() const { return m_nAutoZH; }
void CAxisXML_Arc::SetAutoZH(int autoZH) { m_nAutoZH = autoZH; }
float CAxisXML_Arc::GetMinRadius() const { return m_fMinRadius; }
void CAxisXML_Arc::SetMinRadius(float radius) { m_fMinRadius = radius; }

CString CAxisXML_Arc::GetYXJXML() const { return m_strYXJXML; }
CString CAxisXML_Arc::GetRadiusJSXML() const { return m_strRadiusJSXML; }

void CAxisXML_Arc::SetYXJXML(CString text) { StorePageText(m_strYXJXML, m_dsYXJ, text); }

void CAxisXML_Arc::SetRadiusJSXML(CString text) { StorePageText(m_strRadiusJSXML, m_dsRadiusJS, text); }

int CAxisXML_Arc::IsYXJShow() const { return m_nYXJShow; }
int CAxisXML_Arc::IsRadiusJSShow() const { return m_nRadiusJSShow; }
void CAxisXML_Arc::SetYXJShow(int show) { m_nYXJShow = show; }
void CAxisXML_Arc::SetRadiusJSShow(int show) { m_nRadiusJSShow = show; }

int CAxisXML_Arc::GetAlignStyle() const { return m_nAlignStyle; }
void CAxisXML_Arc::SetAlignStyle(int style) { m_nAlignStyle = style; }
int CAxisXML_Arc::GetJSBZAt() const { return m_nJSBZAt; }
void CAxisXML_Arc::SetJSBZAt(int at) { m_nJSBZAt = at; }

int CAxisXML_Arc::GetMaxLengthOfYXJ() { return TruncateTotal(PageTotal(PAGE_YXJ, L"angle")); }

int CAxisXML_Arc::GetMaxLengthOfJS() { return TruncateTotal(PageTotal(PAGE_RADIUSJS, L"radiusjs")); }

CDataSet_Axis* CAxisXML_Arc::Page(PAGE page)
{
    switch (page) {
    case PAGE_YXJ:
        return &m_dsYXJ;
    case PAGE_RADIUSJS:
        return &m_dsRadiusJS;
    default:
        return nullptr;
    }
}

const CString* CAxisXML_Arc::PageText(PAGE page) const { return page == PAGE_YXJ ? &m_strYXJXML : &m_strRadiusJSXML; }

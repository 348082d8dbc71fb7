#include "grid/AxisXML.h"

#include "grid/DataSet_Axis.h"

#include "base/QvClock.h"
#include "logicdata/UIFunction.h"
#include "mfc/Exception.h"
#include "win/Crt.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace {

const wchar_t* const kColumns[] = {L"name", L"value1", L"value2", L"value3", L"description"};

// The dataset's number of a page row counted from 0; 0, which no row has,
// when there is none.
int rowNumber(int row) { return row >= 0 && row < INT_MAX ? row + 1 : 0; }

// Whether a total truncated toward zero is an int.
bool fitsInt(float total)
{
    const double value = std::trunc(static_cast<double>(total));
    return std::isfinite(value) && value <= INT_MAX && value >= INT_MIN;
}

// A page cell converted for a page accessor; a bad page or a cell that cannot
// be read shows the accessor's message and answers failed.
template <class Result, class Convert>
Result readCell(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner,
                const wchar_t* operation, Result failed, Convert convert)
{
    if (page == nullptr) {
        UIFunction::QVMessageBox(CString(operation) + L"页号出错!", CString(), 0);
        return failed;
    }
    try {
        return convert(page->GetAsString(column, rowNumber(row), 0, 0));
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    UIFunction::QVMessageBox(CString(owner) + L"::" + operation + L"出错", CString(), 0);
    return failed;
}

} // namespace

CAxisXML::CDataSet_AxisXML::CDataSet_AxisXML() = default;

CAxisXML::CDataSet_AxisXML::~CDataSet_AxisXML() = default;

int CAxisXML::CDataSet_AxisXML::InitFieldStr()
{
    for (const wchar_t* column : kColumns)
        AddField(column, ftString, 0);
    return GetFieldCount();
}

CAxisXML::CAxisXML() : m_fRotateAngle(0.0f) {}

CAxisXML::CAxisXML(const CAxisXML& other) : m_fRotateAngle(other.m_fRotateAngle) {}

CAxisXML& CAxisXML::operator=(const CAxisXML& other)
{
    m_fRotateAngle = other.m_fRotateAngle;
    return *this;
}

CAxisXML::~CAxisXML() = default;

void CAxisXML::LoadFromXML(CString /*text*/) {}

void CAxisXML::SaveToXML(CString& /*text*/) {}

int CAxisXML::GetGridRowCount(PAGE /*page*/) { return 0; }

float CAxisXML::GetGridValueAsFloat(PAGE /*page*/, int /*row*/, CString /*column*/) { return 0.0f; }

CString CAxisXML::GetGridValueAsString(PAGE /*page*/, int /*row*/, CString /*column*/) { return CString(); }

int CAxisXML::GetGridValueAsInteger(PAGE /*page*/, int /*row*/, CString /*column*/) { return 0; }

double CAxisXML::GetMinLength(PAGE /*page*/) { return 0.0; }

int CAxisXML::TypeOf() { return 2; }

void CAxisXML::Reset() { m_fRotateAngle = 0.0f; }

float CAxisXML::GetRotateAngle() const { return m_fRotateAngle; }

void CAxisXML::SetRotateAngle(float angle) { m_fRotateAngle = angle; }

CAxisXML::AXISTYPE CAxisXML::GetTypeOf(CString text) const
{
    CDataSet_AxisXML doc;
    doc.InitFieldStr();
    doc.LoadDataSetXMLBuf(text, 0);
    for (int row = 1; row <= doc.GetRowCount(); ++row) {
        if (doc.GetAsString(L"name", row, 0, 0).CompareNoCase(L"AxisType") == 0)
            return static_cast<AXISTYPE>(_wtoi(doc.GetAsString(L"value1", row, 0, 0)));
    }
    return AXISTYPE_LINE;
}

void CAxisXML::VisitRows(const CString& text, const RowVisitor& visit)
{
    CDataSet_AxisXML doc;
    doc.InitFieldStr();
    doc.LoadDataSetXMLBuf(text, 0);
    for (int row = 1; row <= doc.GetRowCount(); ++row) {
        visit(doc.GetAsString(L"name", row, 0, 0), doc.GetAsString(L"value1", row, 0, 0),
              doc.GetAsString(L"value2", row, 0, 0));
    }
}

void CAxisXML::AppendRow(CDataSet_AxisXML& doc, const wchar_t* name, const CString& value1, const CString& value2,
                         const wchar_t* description)
{
    const int row = doc.InsertRow(0);
    doc.SetAsString(L"name", row, name);
    doc.SetAsString(L"value1", row, value1);
    if (!value2.IsEmpty())
        doc.SetAsString(L"value2", row, value2);
    doc.SetAsString(L"description", row, description);
}

CString CAxisXML::FormatFloat(const wchar_t* format, float value)
{
    CString text;
    text.Format(format, static_cast<double>(value));
    return text;
}

CString CAxisXML::FormatInt(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

CString CAxisXML::FormatFlag(int flag) { return flag != 0 ? CString(L"1") : CString(L"0"); }

float CAxisXML::ToFloat(const CString& text)
{
    const double value = _wtof(text);
    if (value > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float CAxisXML::ToSetting(const CString& text)
{
    const double value = _wtof(text);
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f;
}

int CAxisXML::ToFlag(const CString& text) { return text == L"1" ? 1 : 0; }

int CAxisXML::TruncateTotal(float total) { return fitsInt(total) ? static_cast<int>(std::trunc(total)) : 0; }

double CAxisXML::CheckedLength(float total) { return fitsInt(total) ? static_cast<double>(total) : 0.0; }

int CAxisXML::PageRowCount(const CDataSet_Axis* page)
{
    if (page == nullptr) {
        UIFunction::QVMessageBox(L"页号出错!", CString(), 0);
        return -1;
    }
    return page->GetRowCount();
}

int CAxisXML::PageInteger(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner)
{
    return readCell(page, row, column, owner, L"GetGridValueAsInteger", -1,
                    [](const CString& text) { return _wtoi(text); });
}

float CAxisXML::PageFloat(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner)
{
    return readCell(page, row, column, owner, L"GetGridValueAsFloat", -1.0f, ToFloat);
}

CString CAxisXML::PageString(const CDataSet_Axis* page, int row, const CString& column, const wchar_t* owner)
{
    return readCell(page, row, column, owner, L"GetGridValueAsString", CString(),
                    [](const CString& text) { return text; });
}

void CAxisXML::StorePageText(CString& field, CDataSet_Axis& page, const CString& text)
{
    field = text;
    page.LoadDataSetXMLBuf(field, 0);
}

float CAxisXML::SmallestInPage(PAGE page, const wchar_t* column)
{
    float smallest = 0.0f;
    for (int row = 0; row < GetGridRowCount(page); ++row) {
        const float value = GetGridValueAsFloat(page, row, column);
        if (row == 0 || value < smallest)
            smallest = value;
    }
    return smallest;
}

float CAxisXML::PageTotal(PAGE page, const wchar_t* column)
{
    float total = 0.0f;
    for (int row = 0; row < GetGridRowCount(page); ++row)
        total += static_cast<float>(GetGridValueAsInteger(page, row, L"num")) * GetGridValueAsFloat(page, row, column);
    return total;
}

CAxisXML::CClockScope::CClockScope(int clock) : m_clock(clock) { qvcommon::BeginClock(m_clock); }

CAxisXML::CClockScope::~CClockScope() { qvcommon::EndClock(m_clock); }

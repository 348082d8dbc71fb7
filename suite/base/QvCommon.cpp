#include "base/QvCommon.h"

#include "arx/AcUt.h"

#include <cmath>
#include <fstream>

namespace qvcommon {

int CompareDbl(double a, double b)
{
    if (std::fabs(a - b) <= kCompareTolerance)
        return 0;
    return a < b ? -1 : 1;
}

int LookUpStringArray(const CStringArray& array, const CString& text)
{
    for (int i = 0; i < array.GetSize(); ++i) {
        if (array[i] == text)
            return i;
    }
    return -1;
}

bool IsNumeric(const CString& text)
{
    const int length = text.GetLength();
    int i = 0;
    if (i < length && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < length; ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9')
            digit = true;
        else if (c == L'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

CString CStr(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

void Split(const CString& text, const CString& separator, CStringArray& pieces)
{
    if (text.IsEmpty())
        return;
    if (separator.IsEmpty()) {
        pieces.Add(text);
        return;
    }
    int start = 0;
    for (int at = text.Find(separator, 0); at >= 0; at = text.Find(separator, start)) {
        pieces.Add(text.Mid(start, at - start));
        start = at + separator.GetLength();
    }
    pieces.Add(text.Mid(start));
}

CString SimpleStr(double value, int decimals)
{
    if (!std::isfinite(value))
        return CString();
    CString text;
    text.Format(L"%.*f", decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals), value);
    if (text.Find(L'.') >= 0) {
        text.TrimRight(L'0');
        text.TrimRight(L'.');
    }
    if (text == L"-0")
        text = L"0";
    return text;
}

int AppendFileContent(const CString& path, const CString& text)
{
    if (path.IsEmpty())
        return 0;
    std::ofstream file(path.ToUtf8(), std::ios::app | std::ios::binary);
    file << text.ToUtf8();
    return file.good() ? 1 : 0;
}

namespace {

bool g_traceOn = false;

} // namespace

void TraceStringArray(const CStringArray& array)
{
    if (!g_traceOn)
        return;
    CString line = L"\n";
    for (int i = 0; i < array.GetSize(); ++i)
        line += (i > 0 ? L"," : L"") + array[i];
    acutPrintf(L"%ls", line.GetString());
}

void SetTraceOn(bool on) { g_traceOn = on; }

AcGeVector3d GetPositiveVector(const AcGeVector3d& vector, double tol)
{
    if (vector.x > tol || (std::fabs(vector.x) <= tol && vector.y > tol))
        return vector;
    if (vector.x < -tol || (std::fabs(vector.x) <= tol && vector.y < -tol))
        return -vector;
    return vector;
}

} // namespace qvcommon

namespace qvcommon {

int GetNear(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    if (rounded >= 2147483647.0)
        return 2147483647;
    if (rounded <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(rounded);
}

double GetNear(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals));
    return std::round(value * scale) / scale;
}

} // namespace qvcommon

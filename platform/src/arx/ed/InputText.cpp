#include "arx/ed/InputText.h"

#include "arx/ge/AcGe.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string trimmedAscii(const CString& typed, bool& ascii)
{
    CString text = typed;
    text.Trim();
    std::string out;
    ascii = true;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch > 0x7f)
            ascii = false;
        out += static_cast<char>(ch);
    }
    return out;
}

template <class T>
bool readWhole(const CString& typed, T& value)
{
    bool ascii = true;
    std::string text = trimmedAscii(typed, ascii);
    if (!ascii || text.empty())
        return false;
    std::size_t first = text[0] == '+' ? 1 : 0;
    if (first == text.size() || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.' ||
                                  (first == 0 && text[0] == '-')))
        return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}

bool readCoordinates(const CString& text, AcGePoint3d& point)
{
    int start = 0;
    double values[3] = {0.0, 0.0, 0.0};
    int count = 0;
    for (;;) {
        const int comma = text.Find(L',', start);
        const CString part = comma < 0 ? text.Mid(start) : text.Mid(start, comma - start);
        if (count == 3 || !InputText::ReadReal(part, values[count]))
            return false;
        ++count;
        if (comma < 0)
            break;
        start = comma + 1;
    }
    if (count < 2)
        return false;
    point.set(values[0], values[1], values[2]);
    return true;
}

bool readPolar(const CString& text, AcGePoint3d& point)
{
    const int mark = text.Find(L'<');
    double distance = 0.0;
    double degrees = 0.0;
    if (mark < 0 || !InputText::ReadReal(text.Left(mark), distance) ||
        !InputText::ReadReal(text.Mid(mark + 1), degrees))
        return false;
    const double angle = degrees * kPi / 180.0;
    point.set(distance * std::cos(angle), distance * std::sin(angle), 0.0);
    return true;
}

} // namespace

bool InputText::ReadReal(const CString& typed, double& value)
{
    double read = 0.0;
    if (!readWhole(typed, read) || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool InputText::ReadInt(const CString& typed, long long& value) { return readWhole(typed, value); }

bool InputText::ReadPoint(const CString& typed, const AcGePoint3d& last, AcGePoint3d& point)
{
    CString text = typed;
    text.Trim();
    const bool relative = !text.IsEmpty() && text[0] == L'@';
    if (relative)
        text = text.Mid(1);
    if (relative && text.IsEmpty()) {
        point = last;
        return true;
    }
    AcGePoint3d read;
    if (!readCoordinates(text, read) && !readPolar(text, read))
        return false;
    const AcGePoint3d result = relative ? last + read.asVector() : read;
    // An offset that overflows is no point, as a coordinate beyond range is none.
    if (!std::isfinite(result.x) || !std::isfinite(result.y) || !std::isfinite(result.z))
        return false;
    point = result;
    return true;
}

CString InputText::Show(const AcGePoint3d& point)
{
    CString text;
    text.Format(L"%g,%g,%g", point.x, point.y, point.z);
    return text;
}

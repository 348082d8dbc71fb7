#include "arx/dxf/DxfGroup.h"

#include "mfc/Utf8Sequence.h"

#include <algorithm>
#include <array>

namespace {

struct CodeRange {
    int first;
    int last;
    DxfKind kind;
};

constexpr CodeRange kRanges[] = {
    {0, 4, DxfKind::kString},       {5, 5, DxfKind::kHandle},       {6, 9, DxfKind::kString},
    {10, 59, DxfKind::kReal},       {60, 79, DxfKind::kInt16},      {90, 99, DxfKind::kInt32},
    {100, 102, DxfKind::kString},   {105, 105, DxfKind::kHandle},   {110, 149, DxfKind::kReal},
    {160, 169, DxfKind::kInt64},    {170, 179, DxfKind::kInt16},    {210, 239, DxfKind::kReal},
    {270, 289, DxfKind::kInt16},    {290, 299, DxfKind::kBool},     {300, 309, DxfKind::kString},
    {310, 319, DxfKind::kBinary},   {320, 369, DxfKind::kHandle},   {370, 389, DxfKind::kInt16},
    {390, 399, DxfKind::kHandle},   {400, 409, DxfKind::kInt16},    {410, 419, DxfKind::kString},
    {420, 429, DxfKind::kInt32},    {430, 439, DxfKind::kString},   {440, 449, DxfKind::kInt32},
    {450, 459, DxfKind::kInt32},    {460, 469, DxfKind::kReal},     {470, 479, DxfKind::kString},
    {480, 481, DxfKind::kHandle},   {999, 999, DxfKind::kString},   {1000, 1003, DxfKind::kString},
    {1004, 1004, DxfKind::kBinary}, {1005, 1005, DxfKind::kHandle}, {1006, 1009, DxfKind::kString},
    {1010, 1059, DxfKind::kReal},   {1060, 1070, DxfKind::kInt16},  {1071, 1071, DxfKind::kInt32},
};

static_assert(sizeof(DxfGroup) == 32);

} // namespace

DxfKind DxfKindOf(int code)
{
    static const auto table = [] {
        std::array<DxfKind, 1072> kinds{};
        for (const CodeRange& r : kRanges) {
            for (int c = r.first; c <= r.last; ++c)
                kinds[static_cast<std::size_t>(c)] = r.kind;
        }
        return kinds;
    }();
    return code >= 0 && code < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(code)]
                                                              : DxfKind::kUnknown;
}

bool DxfIsPointCode(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 || (code >= 1010 && code <= 1013);
}

CString DxfGroup::text() const { return DxfDecodeText(raw); }

std::string DxfEncodeText(const CString& text)
{
    const std::string utf8 = text.ToUtf8();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        if (b == '^' && (next == ' ' || (next >= 0x40 && next < 0x60))) {
            out += "^ "; // a caret that would read as an escape
        } else if (b < 0x20) {
            out += '^';
            out += static_cast<char>(b + 0x40);
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

void DxfDecodeText(std::string_view raw, CString& out)
{
    if (raw.find('^') != std::string_view::npos) {
        out = DxfDecodeText(raw);
        return;
    }
    wchar_t* buffer = out.GetBuffer(static_cast<int>(raw.size()));
    out.ReleaseBuffer(static_cast<int>(Utf8Sequence::DecodeAll(raw, buffer)));
}

CString DxfDecodeText(std::string_view raw)
{
    if (raw.find('^') == std::string_view::npos)
        return CString::FromUtf8(raw);
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '^' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const auto next = static_cast<unsigned char>(raw[++i]);
        if (next == ' ')
            out += '^';
        else if (next >= 0x40 && next < 0x60)
            out += static_cast<char>(next - 0x40);
        else {
            out += '^';
            out += static_cast<char>(next);
        }
    }
    return CString::FromUtf8(out);
}

// How positions are written, combined and read back.

#include "query/AxisPosition.h"

#include "query/AxisMap.h"

#include "base/QvCommon.h"
#include "regex/QvRegex.h"

namespace {

// Writes grid positions such as "(1~3,A~B)" from line indices, merges several into one and splits
// a text back into its four ends. WalkTexts words one direction from its index bounds.
// CombineTexts merges the two directions independently and picks the ends by index, not by
// comparing texts, so CombinePos first splits its texts with SplitPosition_New and pairs them with
// the indices it was given. SplitPosition is a separate reader for the "-" form and logs what it
// cannot match to a path shared by all instances.
const wchar_t* const kOutside = L"外";

// One direction of the range form: a simple or a compound number, then
// optionally "-" and a second one.
const wchar_t* const kRangePattern = L"([^\\)\\(-/]+|\\([^\\)\\(-/]+[-/]+[^\\)\\(-/]+\\)(?>外)?)"
                                     L"(?>-([^\\)\\(-/]+|\\([^\\)\\(-/]+[-/]+[^\\)\\(-/]+\\)(?>外)?))?";

CString& SplitLogFile()
{
    static CString path;
    return path;
}

// Whether the "(" at the start closes at the last character.
bool IsWhollyBracketed(const CString& text)
{
    const int last = text.GetLength() - 1;
    if (last < 1 || text[0] != L'(' || text[last] != L')')
        return false;
    // "(1/A)~(2/A)" starts and ends with brackets, but its depth is back to 0 at index 4, before
    // the last character, so it does not count.
    int depth = 0;
    for (int i = 0; i <= last; ++i) {
        if (text[i] == L'(')
            ++depth;
        else if (text[i] == L')' && --depth == 0)
            return i == last;
    }
    return false;
}

void PadToFour(CStringArray& pieces)
{
    while (pieces.GetSize() < 4)
        pieces.Add(CString());
}

} // namespace

// An empty path turns the logging in SplitPosition off.
void CAxisPosition::SetSplitLogFile(const CString& path) { SplitLogFile() = path; }

int CAxisPosition::IsComplexAxisNum(CString number) { return number.Find(L'/') >= 0 || number.Find(L'-') >= 0 ? 1 : 0; }

CString CAxisPosition::FormatAxisNum(CString number)
{
    // Brackets keep a compound number one unit next to the separators: "1/A" becomes "(1/A)",
    // while "3" stays "3".
    return IsComplexAxisNum(number) ? L"(" + number + L")" : number;
}

CString CAxisPosition::AddBracket(const CString& text) const
{
    CString trimmed = text;
    trimmed.Trim();
    // Blank text stays empty rather than becoming "()", so a caller can still test for "no
    // position".
    return trimmed.IsEmpty() ? trimmed : L"(" + trimmed + L")";
}

CString CAxisPosition::PairText(const CString& lower, const CString& upper)
{
    // Empty only when both ends are empty, which CombineDirection relies on to skip a part.
    return lower == upper ? lower : lower + L"~" + upper;
}

CString CAxisPosition::WalkTexts(const CAxisMap& map, int listFlag, int low, int high, CString& lowText,
                                 CString& highText)
{
    const int n = map.GetNumbers(listFlag).GetSize();
    lowText = low == -1 ? FormatAxisNum(map.GetNumberAt(0, listFlag)) + kOutside
                        : FormatAxisNum(map.GetNumberAt(low, listFlag));
    highText = high == kBeyondLast ? FormatAxisNum(map.GetNumberAt(n - 1, listFlag)) + kOutside
                                   : FormatAxisNum(map.GetNumberAt(high, listFlag));
    if (low == -1 && high == 0)
        return lowText;
    if (high == kBeyondLast && low == n - 1)
        return highText;
    if (low == high)
        return lowText;
    return lowText + L"~" + highText;
}

CString CAxisPosition::CombineTexts(const std::vector<std::pair<PosInfo, PosStringInfo>>& parts, PosInfo& info,
                                    PosStringInfo& strings)
{
    info = PosInfo();
    strings = PosStringInfo();
    CombineDirection(parts, &PosInfo::nMin1, &PosInfo::nMax1, &PosStringInfo::strMin1, &PosStringInfo::strMax1, info,
                     strings);
    CombineDirection(parts, &PosInfo::nMin2, &PosInfo::nMax2, &PosStringInfo::strMin2, &PosStringInfo::strMax2, info,
                     strings);
    const CString one = PairText(strings.strMin1, strings.strMax1);
    const CString two = PairText(strings.strMin2, strings.strMax2);
    // A single direction yields no text, though info and strings keep the bounds found for it.
    return one.IsEmpty() || two.IsEmpty() ? CString() : one + L"," + two;
}

// One direction's bounds over the parts with a text in it (a part outside
// every grid may have none): the first such part sets both, a later one
// only a strictly lower (upper) index.
void CAxisPosition::CombineDirection(const std::vector<std::pair<PosInfo, PosStringInfo>>& parts, int PosInfo::*low,
                                     int PosInfo::*high, CString PosStringInfo::*lowText,
                                     CString PosStringInfo::*highText, PosInfo& info, PosStringInfo& strings)
{
    // Keeps the default values in info out of the comparison; only a part with text clears it, so
    // skipped parts do not count as the first.
    bool first = true;
    for (const auto& [p, t] : parts) {
        if (PairText(t.*lowText, t.*highText).IsEmpty())
            continue;
        // Low and high may come from different parts: indices 0..2 and 1..4 combine to 0..4, with
        // the low text of one and the high text of the other.
        if (first || p.*low < info.*low) {
            info.*low = p.*low;
            strings.*lowText = t.*lowText;
        }
        if (first || p.*high > info.*high) {
            info.*high = p.*high;
            strings.*highText = t.*highText;
        }
        first = false;
    }
}

int CAxisPosition::CombinePos(const CArray<PosInfo>& positions, const CStringArray& texts, PosInfo& info, CString& text)
{
    if (positions.GetSize() != texts.GetSize())
        return 0;
    std::vector<std::pair<PosInfo, PosStringInfo>> parts;
    for (int i = 0; i < texts.GetSize(); ++i) {
        // Must be new for each text: SplitPosition_New appends, and would cut the new pieces off
        // behind four old ones.
        CStringArray pieces;
        if (texts[i].IsEmpty() || !SplitPosition_New(texts[i], pieces))
            continue;
        PosStringInfo strings;
        strings.strMin1 = pieces[0];
        strings.strMax1 = pieces[1];
        strings.strMin2 = pieces[2];
        strings.strMax2 = pieces[3];
        parts.emplace_back(positions[i], strings);
    }
    PosStringInfo strings;
    text = AddBracket(CombineTexts(parts, info, strings));
    // Succeeds even when no text could be read; the combined text is then empty.
    return 1;
}

int CAxisPosition::SplitPosition_New(CString text, CStringArray& pieces) const
{
    text.Trim();
    if (text.GetLength() < 3)
        return 0;
    // Only an outer pair is removed: "((1/A),(2/B))" loses it, while "(1/A),(2/B)" keeps the
    // brackets of its numbers.
    if (IsWhollyBracketed(text))
        text = text.Mid(1, text.GetLength() - 2);
    CStringArray directions;
    qvcommon::Split(text, L",", directions);
    for (int i = 0; i < directions.GetSize() && i < 2; ++i) {
        CStringArray ends;
        qvcommon::Split(directions[i], L"~", ends);
        pieces.Add(ends.GetSize() > 0 ? ends[0] : CString());
        // A lone number is both ends of its direction, so "1~3,A" gives 1, 3, A, A.
        pieces.Add(ends.GetSize() > 1 ? ends[1] : ends.GetSize() > 0 ? ends[0] : CString());
    }
    if (pieces.GetSize() == 0)
        return 0;
    PadToFour(pieces);
    // At most four pieces are added above, so this only bites when the array came in filled.
    while (pieces.GetSize() > 4)
        pieces.RemoveAt(pieces.GetSize() - 1);
    return 1;
}

int CAxisPosition::SplitPosition(CString text, CStringArray& pieces) const
{
    // Two captures per half put the four ends at 1 to 4, in the order low, high, low, high.
    const CString pattern = CString(kRangePattern) + L"," + kRangePattern;
    CQvWhat what;
    if (!CQvRegex::getValue(pattern, text, what, 0)) {
        if (!SplitLogFile().IsEmpty())
            qvcommon::AppendFileContent(SplitLogFile(), text + L"\r\n");
        return 0;
    }
    for (int i = 1; i <= 4 && i < what.size(); ++i)
        pieces.Add(what[i]);
    PadToFour(pieces);
    // An absent second number means a single line: "1,A-B" gives 1, 1, A, B. The fixed places
    // assume that pieces was empty on entry.
    if (pieces[1].IsEmpty())
        pieces[1] = pieces[0];
    if (pieces[3].IsEmpty())
        pieces[3] = pieces[2];
    return 1;
}

#include "support/DxfMutator.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Pair = std::pair<std::string, std::string>;

const char* const kCodes[] = {"0",    "1",    "2",    "3",    "5",   "6",   "7",    "8",    "9",    "10",
                              "20",   "30",   "11",   "21",   "40",  "41",  "42",   "50",   "51",   "62",
                              "66",   "67",   "70",   "71",   "90",  "100", "102",  "105",  "210",  "280",
                              "290",  "330",  "340",  "350",  "360", "390", "1000", "1001", "1002", "1005",
                              "1010", "1040", "1070", "1071", "-1",  "999", "1100"};
const char* const kValues[] = {"SECTION",
                               "ENDSEC",
                               "EOF",
                               "HEADER",
                               "CLASSES",
                               "TABLES",
                               "BLOCKS",
                               "ENTITIES",
                               "OBJECTS",
                               "TABLE",
                               "ENDTAB",
                               "BLOCK",
                               "ENDBLK",
                               "LINE",
                               "INSERT",
                               "DIMENSION",
                               "LWPOLYLINE",
                               "ARC",
                               "CIRCLE",
                               "TEXT",
                               "DICTIONARY",
                               "XRECORD",
                               "LAYER",
                               "LTYPE",
                               "STYLE",
                               "DIMSTYLE",
                               "BLOCK_RECORD",
                               "APPID",
                               "VPORT",
                               "*Model_Space",
                               "*Paper_Space",
                               "0",
                               "1",
                               "-1",
                               "2",
                               "66",
                               "1e39",
                               "-1e39",
                               "nan",
                               "inf",
                               "2147483648",
                               "-2147483649",
                               "FFFFFFFFFFFFFFFF",
                               "0.0",
                               "{ACAD_XDICTIONARY",
                               "}",
                               "AcDbEntity",
                               "AcDbBlockReference",
                               "AC1015",
                               "AC1021",
                               "$HANDSEED",
                               "$ACADVER",
                               "\\U+4E2D",
                               "轴"};

std::vector<Pair> pairsOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        pairs.emplace_back(lines[i], lines[i + 1]);
    return pairs;
}

std::string textOf(const std::vector<Pair>& pairs)
{
    std::string out;
    for (const Pair& p : pairs)
        out += p.first + "\n" + p.second + "\n";
    return out;
}

const char* const kRecordTypes[] = {
    "LAYOUT", "BLOCK_RECORD", "BLOCK",  "ENDBLK",   "LINE",   "INSERT", "DIMENSION",  "DICTIONARY",       "XRECORD",
    "LAYER",  "SEQEND",       "VERTEX", "POLYLINE", "ATTRIB", "ATTDEF", "LWPOLYLINE", "ACAD_PROXY_OBJECT"};
const char* const kPointerCodes[] = {"330", "340", "350", "360"};

bool isCode(const Pair& pair, std::string_view code)
{
    std::string_view text = pair.first;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text == code;
}

// Where each record (a group 0 and the pairs up to the next) starts; the
// end of the text closes the last.
std::vector<std::size_t> recordStarts(const std::vector<Pair>& pairs)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (isCode(pairs[i], "0"))
            starts.push_back(i);
    }
    return starts;
}

std::size_t recordEnd(const std::vector<Pair>& pairs, const std::vector<std::size_t>& starts, std::size_t record)
{
    return record + 1 < starts.size() ? starts[record + 1] : pairs.size();
}

} // namespace

// Whole records: renamed, copied or moved before another record, or made to
// point at another record's handle (a block's end, say).
void DxfMutator::mutateRecords(std::vector<Pair>& pairs)
{
    const std::vector<std::size_t> starts = recordStarts(pairs);
    if (starts.empty())
        return;
    const std::size_t record = below(starts.size());
    const std::size_t begin = starts[record];
    const std::size_t end = recordEnd(pairs, starts, record);
    const std::size_t other = below(starts.size());
    switch (below(4)) {
    case 0:
        pairs[begin].second = kRecordTypes[below(std::size(kRecordTypes))];
        break;
    case 1:
    case 2: {
        const std::vector<Pair> copy(pairs.begin() + static_cast<std::ptrdiff_t>(begin),
                                     pairs.begin() + static_cast<std::ptrdiff_t>(end));
        std::size_t to = starts[other];
        if (below(2) == 0) { // moved: taken out first
            pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(begin),
                        pairs.begin() + static_cast<std::ptrdiff_t>(end));
            to = to > begin ? to - std::min(to - begin, end - begin) : to;
        }
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(to), copy.begin(), copy.end());
        break;
    }
    default: {
        const std::size_t otherEnd = recordEnd(pairs, starts, other);
        for (std::size_t i = starts[other]; i < otherEnd; ++i) {
            if (isCode(pairs[i], "5") || isCode(pairs[i], "105")) {
                pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(end),
                             Pair(kPointerCodes[below(std::size(kPointerCodes))], pairs[i].second));
                break;
            }
        }
    }
    }
}

std::string DxfMutator::mutate(const std::string& text)
{
    std::vector<Pair> pairs = pairsOf(text);
    if (pairs.empty())
        return text;
    const std::size_t at = below(pairs.size());
    const std::size_t run = 1 + below(std::min<std::size_t>(8, pairs.size() - at));
    switch (below(10)) {
    case 0:
        pairs[at].first = kCodes[below(std::size(kCodes))];
        break;
    case 1:
        pairs[at].second = kValues[below(std::size(kValues))];
        break;
    case 2: {
        const std::vector<Pair> copy(pairs.begin() + static_cast<std::ptrdiff_t>(at),
                                     pairs.begin() + static_cast<std::ptrdiff_t>(at + run));
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(below(pairs.size() + 1)), copy.begin(), copy.end());
        break;
    }
    case 3:
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(at),
                    pairs.begin() + static_cast<std::ptrdiff_t>(at + run));
        break;
    case 4:
        std::swap(pairs[at], pairs[below(pairs.size())]);
        break;
    case 5:
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(at),
                     Pair(kCodes[below(std::size(kCodes))], kValues[below(std::size(kValues))]));
        break;
    case 6:
        // A record's group 0 moved: records split or merged.
        pairs[at] = Pair("  0", kValues[below(std::size(kValues))]);
        break;
    case 7:
    case 8:
        mutateRecords(pairs);
        break;
    default: {
        std::string cut = textOf(pairs);
        return cut.substr(0, below(cut.size() + 1));
    }
    }
    return textOf(pairs);
}

#include "support/AxisMutator.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

const char* const kValues[] = {"0",          "1",           "2",        "-1",    "-5",     "3000", "90",
                               "360",        "0.5",         "1e39",     "-1e39", "3.4e38", "nan",  "inf",
                               "2147483648", "-2147483649", "99999999", "",      " ",      "A",    "Z",
                               "1/3",        "A1",          "轴",       "abc",   "0x10",   "1e-45"};
const char* const kNames[] = {"AxisType",   "AxisAngle", "RotateAngle", "MinRadius", "OriginAt", "AutoZH",
                              "xkjxml",     "skjxml",    "zjsxml",      "yjsxml",    "yxjxml",   "radiusjsxml",
                              "AlignStyle", "JSBZAt",    "xh",          "axisjj",    "num",      "qsaxis",
                              "zzaxis",     "angle",     "radiusjs"};

struct Span {
    std::size_t begin;
    std::size_t end; // one past
};

std::vector<Span> rowsOf(const std::string& doc)
{
    std::vector<Span> rows;
    for (std::size_t at = doc.find("<Row"); at != std::string::npos; at = doc.find("<Row", at + 1)) {
        const std::size_t close = doc.find("/>", at);
        if (close == std::string::npos)
            break;
        rows.push_back(Span{at, close + 2});
    }
    return rows;
}

// The spans of attribute values (inside the quotes) of a row.
std::vector<Span> valuesOf(const std::string& doc, Span row)
{
    std::vector<Span> values;
    for (std::size_t at = doc.find("=\"", row.begin); at != std::string::npos && at < row.end;
         at = doc.find("=\"", at + 2)) {
        const std::size_t close = doc.find('"', at + 2);
        if (close == std::string::npos || close > row.end)
            break;
        values.push_back(Span{at + 2, close});
        at = close - 1;
    }
    return values;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string decoded(std::string value)
{
    replaceAll(value, "&lt;", "<");
    replaceAll(value, "&gt;", ">");
    replaceAll(value, "&quot;", "\"");
    replaceAll(value, "&#10;", "\n");
    replaceAll(value, "&amp;", "&");
    return value;
}

std::string encoded(std::string value)
{
    replaceAll(value, "&", "&amp;");
    replaceAll(value, "<", "&lt;");
    replaceAll(value, "\"", "&quot;");
    replaceAll(value, "\n", "&#10;");
    return value;
}

} // namespace

std::string AxisMutator::mutate(const std::string& text) { return mutateDocument(text, 0); }

std::string AxisMutator::mutateDocument(const std::string& doc, int depth)
{
    const std::vector<Span> rows = rowsOf(doc);
    // A page document nested in a cell: edited in its own terms.
    if (depth == 0 && below(2) == 0) {
        std::vector<Span> pages;
        for (const Span& row : rows) {
            for (const Span& value : valuesOf(doc, row)) {
                if (doc.compare(value.begin, 12, "&lt;DataSet>") == 0)
                    pages.push_back(value);
            }
        }
        if (!pages.empty()) {
            const Span page = pages[below(pages.size())];
            const std::string inner = decoded(doc.substr(page.begin, page.end - page.begin));
            return doc.substr(0, page.begin) + encoded(mutateDocument(inner, depth + 1)) + doc.substr(page.end);
        }
    }
    return editRows(doc);
}

std::string AxisMutator::editRows(const std::string& doc)
{
    const std::vector<Span> rows = rowsOf(doc);
    if (rows.empty())
        return doc.substr(0, below(doc.size() + 1));
    const Span row = rows[below(rows.size())];
    const std::string rowText = doc.substr(row.begin, row.end - row.begin);
    switch (below(6)) {
    case 0:
    case 1: {
        const std::vector<Span> values = valuesOf(doc, row);
        if (values.empty())
            break;
        const Span value = values[below(values.size())];
        const char* replacement = below(4) == 0 ? kNames[below(std::size(kNames))] : kValues[below(std::size(kValues))];
        return doc.substr(0, value.begin) + replacement + doc.substr(value.end);
    }
    case 2:
        return doc.substr(0, row.end) + "\n" + rowText + doc.substr(row.end);
    case 3:
        return doc.substr(0, row.begin) + doc.substr(row.end);
    case 4: {
        const Span other = rows[below(rows.size())];
        if (other.begin <= row.begin)
            break;
        const std::string otherText = doc.substr(other.begin, other.end - other.begin);
        return doc.substr(0, row.begin) + otherText + doc.substr(row.end, other.begin - row.end) + rowText +
               doc.substr(other.end);
    }
    default:
        return doc.substr(0, below(doc.size() + 1));
    }
    return doc;
}

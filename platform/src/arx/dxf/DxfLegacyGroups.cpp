#include "arx/dxf/DxfLegacyGroups.h"

#include <algorithm>
#include <string_view>

namespace {

// A subclass of a record type and the codes it holds; the first subclass
// that lists no code takes the codes no subclass lists ({-1}: none).
struct Part {
    std::string_view marker;
    std::vector<int> codes;
};

bool holds(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const std::vector<int> kEntityCodes = {8, 6, 62, 67, 370, 48, 60, 420, 430, 440, 284, 347, 390};

int flagsOf(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end, int code)
{
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (groups[i].code == code)
            return static_cast<int>(groups[i].integer);
    }
    return 0;
}

std::string_view vertexMarker(int flags)
{
    if ((flags & 128) != 0)
        return (flags & 64) != 0 ? "AcDbPolyFaceMeshVertex" : "AcDbFaceRecord";
    if ((flags & 64) != 0)
        return "AcDbPolygonMeshVertex";
    return (flags & 32) != 0 ? "AcDb3dPolylineVertex" : "AcDb2dVertex";
}

std::string_view polylineMarker(int flags)
{
    if ((flags & 64) != 0)
        return "AcDbPolyFaceMesh";
    if ((flags & 16) != 0)
        return "AcDbPolygonMesh";
    return (flags & 8) != 0 ? "AcDb3dPolyline" : "AcDb2dPolyline";
}

// The dimension's subclasses by its type (group 70).
std::vector<Part> dimensionParts(int flags)
{
    std::vector<Part> parts{{"AcDbDimension", {}}};
    switch (flags & 7) {
    case 0:
        parts.push_back({"AcDbAlignedDimension", {13, 23, 33, 14, 24, 34}});
        parts.push_back({"AcDbRotatedDimension", {50, 52}});
        break;
    case 1:
        parts.push_back({"AcDbAlignedDimension", {13, 23, 33, 14, 24, 34, 50}});
        break;
    case 2:
        parts.push_back({"AcDb2LineAngularDimension", {13, 23, 33, 14, 24, 34, 15, 25, 35, 16, 26, 36}});
        break;
    case 3:
        parts.push_back({"AcDbDiametricDimension", {15, 25, 35, 40}});
        break;
    case 4:
        parts.push_back({"AcDbRadialDimension", {15, 25, 35, 40}});
        break;
    case 5:
        parts.push_back({"AcDb3PointAngularDimension", {13, 23, 33, 14, 24, 34, 15, 25, 35}});
        break;
    default:
        parts.push_back({"AcDbOrdinateDimension", {13, 23, 33, 14, 24, 34}});
        break;
    }
    return parts;
}

const std::vector<int> kTextCodes = {39, 10, 20, 30, 40, 1, 50, 41, 51, 7, 71, 72, 11, 21, 31, 210, 220, 230};

// The subclasses of an R12 record of the type; empty for a type left as it is.
std::vector<Part> partsOf(std::string_view type, int flags, bool table)
{
    if (table) {
        static const struct {
            std::string_view type;
            std::string_view marker;
        } kTables[] = {{"VPORT", "AcDbViewportTableRecord"},    {"LTYPE", "AcDbLinetypeTableRecord"},
                       {"LAYER", "AcDbLayerTableRecord"},       {"STYLE", "AcDbTextStyleTableRecord"},
                       {"VIEW", "AcDbViewTableRecord"},         {"UCS", "AcDbUCSTableRecord"},
                       {"APPID", "AcDbRegAppTableRecord"},      {"DIMSTYLE", "AcDbDimStyleTableRecord"},
                       {"BLOCK_RECORD", "AcDbBlockTableRecord"}};
        for (const auto& t : kTables) {
            if (t.type == type)
                return {{"AcDbSymbolTableRecord", {-1}}, {t.marker, {}}};
        }
        return {};
    }
    if (type == "LINE")
        return {{"AcDbLine", {}}};
    if (type == "CIRCLE")
        return {{"AcDbCircle", {}}};
    if (type == "ARC")
        return {{"AcDbCircle", {}}, {"AcDbArc", {50, 51}}};
    if (type == "POINT")
        return {{"AcDbPoint", {}}};
    if (type == "TEXT")
        return {{"AcDbText", {}}, {"AcDbText", {73}}};
    if (type == "ATTRIB")
        return {{"AcDbText", {}}, {"AcDbAttribute", {2, 70, 73, 74, 280}}};
    if (type == "ATTDEF")
        return {{"AcDbText", kTextCodes}, {"AcDbAttributeDefinition", {}}};
    if (type == "INSERT")
        return {{"AcDbBlockReference", {}}};
    if (type == "SOLID" || type == "TRACE")
        return {{"AcDbTrace", {}}};
    if (type == "3DFACE")
        return {{"AcDbFace", {}}};
    if (type == "SEQEND")
        return {{"", {}}};
    if (type == "POLYLINE")
        return {{polylineMarker(flags), {}}};
    if (type == "VERTEX")
        return {{"AcDbVertex", {-1}}, {vertexMarker(flags), {}}};
    if (type == "DIMENSION")
        return dimensionParts(flags);
    return {};
}

bool isFrameCode(int code) { return code == 5 || code == 105 || code == 330 || code == 360 || code == 102; }

DxfGroup marker(std::string_view name, int line)
{
    DxfGroup g;
    g.code = 100;
    g.line = line;
    g.raw = name;
    return g;
}

// The R12 record groups[begin, end) with its markers, appended to out.
void insertMarkers(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end,
                   const std::vector<Part>& parts, bool table, std::vector<DxfGroup>& out)
{
    const int line = groups[begin].line;
    out.push_back(groups[begin]);
    // An empty handle for the reader to fill in: the record keeps it.
    const int handleCode = groups[begin].raw == "DIMSTYLE" ? 105 : 5;
    if (std::none_of(groups.begin() + static_cast<std::ptrdiff_t>(begin) + 1,
                     groups.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](const DxfGroup& g) { return g.code == handleCode; })) {
        DxfGroup handle;
        handle.code = handleCode;
        handle.line = line;
        out.push_back(handle);
    }
    std::size_t i = begin + 1;
    bool inGroup = false; // a 102 group of the owner's references
    for (; i < end && (isFrameCode(groups[i].code) || inGroup); ++i) {
        if (groups[i].code == 102)
            inGroup = groups[i].raw != "}";
        out.push_back(groups[i]);
    }
    if (!table) {
        out.push_back(marker("AcDbEntity", line));
        for (std::size_t k = i; k < end; ++k) {
            if (holds(kEntityCodes, groups[k].code))
                out.push_back(groups[k]);
        }
    }
    // A group goes to the first part that lists its code, else to the first
    // part that lists none.
    const auto partOf = [&](int code) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (holds(parts[p].codes, code))
                return p;
        }
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (parts[p].codes.size() == 0)
                return p;
        }
        return std::size_t{0};
    };
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (!parts[p].marker.empty())
            out.push_back(marker(parts[p].marker, line));
        for (std::size_t k = i; k < end; ++k) {
            const int code = groups[k].code;
            if (code < 1000 && (table || !holds(kEntityCodes, code)) && partOf(code) == p)
                out.push_back(groups[k]);
        }
    }
    for (std::size_t k = i; k < end; ++k) {
        if (groups[k].code >= 1000)
            out.push_back(groups[k]); // extended data
    }
}

// An entity whose entity groups (layer, colour...) stand before its
// AcDbEntity marker, or after the next marker behind an empty AcDbEntity
// part, appended to out with those groups moved into the AcDbEntity part.
bool moveEntityGroups(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end,
                      std::vector<DxfGroup>& out)
{
    std::size_t entity = begin + 1;
    while (entity < end && !groups[entity].is(100, "AcDbEntity"))
        ++entity;
    if (entity >= end)
        return false;
    std::size_t next = entity + 1; // the end of the AcDbEntity part
    const bool empty = next < end && groups[next].code == 100;
    if (empty)
        ++next;
    while (empty && next < end && groups[next].code != 100 && groups[next].code < 1000)
        ++next;
    const auto moved = [&](std::size_t k) {
        return holds(kEntityCodes, groups[k].code) && (k < entity || (empty && k > entity + 1 && k < next));
    };
    bool any = false;
    for (std::size_t k = begin + 1; k < next; ++k)
        any = any || moved(k);
    if (!any)
        return false;
    for (std::size_t k = begin; k <= entity; ++k) {
        if (!moved(k))
            out.push_back(groups[k]);
    }
    for (std::size_t k = begin + 1; k < next; ++k) {
        if (moved(k))
            out.push_back(groups[k]);
    }
    for (std::size_t k = entity + 1; k < end; ++k) {
        if (!moved(k))
            out.push_back(groups[k]);
    }
    return true;
}

// Some writers end the HEADER section right after $HANDSEED and go on with
// its variables: that ENDSEC is dropped.
bool joinSplitHeader(std::vector<DxfGroup>& groups)
{
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].is(0, "ENDSEC")) {
            if (groups[i + 1].code != 9)
                return false;
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

bool hasMarker(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (groups[i].code == 100)
            return true;
    }
    return false;
}

} // namespace

bool DxfLegacyGroups::Normalize(std::vector<DxfGroup>& groups)
{
    std::vector<DxfGroup> out;
    bool changed = joinSplitHeader(groups);
    std::string_view section;
    std::size_t copied = 0; // groups before it are in out (once changed)
    const std::size_t n = groups.size();
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin + 1;
        while (end < n && groups[end].code != 0)
            ++end;
        const DxfGroup& start = groups[begin];
        if (start.is(0, "SECTION") && begin + 1 < n && groups[begin + 1].code == 2)
            section = groups[begin + 1].raw;
        const bool table = section == "TABLES";
        const bool entities = section == "BLOCKS" || section == "ENTITIES";
        if (start.code == 0 && (table || entities) && start.raw != "BLOCK" && start.raw != "ENDBLK") {
            std::vector<DxfGroup> record;
            bool done = false;
            if (!hasMarker(groups, begin, end)) {
                const std::vector<Part> parts = partsOf(start.raw, flagsOf(groups, begin, end, 70), table);
                if (!parts.empty()) {
                    insertMarkers(groups, begin, end, parts, table, record);
                    done = true;
                }
            } else if (entities) {
                done = moveEntityGroups(groups, begin, end, record);
            }
            if (done) {
                if (out.empty())
                    out.reserve(n + n / 8);
                out.insert(out.end(), groups.begin() + static_cast<std::ptrdiff_t>(copied),
                           groups.begin() + static_cast<std::ptrdiff_t>(begin));
                out.insert(out.end(), record.begin(), record.end());
                copied = end;
                changed = true;
            }
        }
        begin = end;
    }
    if (copied == 0)
        return changed;
    out.insert(out.end(), groups.begin() + static_cast<std::ptrdiff_t>(copied), groups.end());
    groups.swap(out);
    return true;
}

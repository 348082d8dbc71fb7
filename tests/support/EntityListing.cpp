#include "EntityListing.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDictionaryIterator.h"
#include "arx/db/AcDbHandle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbSymbolTableRecord.h"
#include "arx/db/AcDbText.h"
#include "arx/db/AcDbXrecord.h"
#include "arx/rx/AcRxClass.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>

namespace {

std::string utf8(const CString& text) { return text.ToUtf8(); }

std::string quoted(const CString& text) { return "\"" + utf8(text) + "\""; }

std::string point(const AcGePoint3d& p)
{
    return "(" + EntityListing::Number(p.x) + "," + EntityListing::Number(p.y) + "," + EntityListing::Number(p.z) + ")";
}

std::string recordName(AcDbObjectId id)
{
    AcDbSymbolTableRecord* record = nullptr;
    if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk)
        return "\"\"";
    const std::string name = quoted(record->name());
    record->close();
    return name;
}

// A handle group names what it refers to: a record by its name, another
// object by its class.
std::string referenced(AcDbDatabase* db, const wchar_t* handleText)
{
    AcDbObjectId id;
    if (db == nullptr || db->getAcDbObjectId(id, false, AcDbHandle(handleText)) != Acad::eOk)
        return "->?";
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return "->?";
    const auto* record = AcDbSymbolTableRecord::cast(object);
    const std::string name = record != nullptr ? quoted(record->name()) : utf8(object->isA()->name());
    object->close();
    return "->" + name;
}

std::string value(const resbuf& rb, AcDbDatabase* db)
{
    if (rb.restype == AcDb::kDxfXdHandle)
        return referenced(db, rb.resval.rstring);
    switch (acutResKind(rb.restype)) {
    case ResKind::kString:
        return quoted(rb.resval.rstring);
    case ResKind::kReal:
        return EntityListing::Number(rb.resval.rreal);
    case ResKind::kPoint:
        return point(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    case ResKind::kInt16:
        return std::to_string(rb.resval.rint);
    case ResKind::kInt32:
        return std::to_string(rb.resval.rlong);
    case ResKind::kInt64:
        return std::to_string(rb.resval.mnInt64);
    case ResKind::kBinary:
        return "<" + std::to_string(rb.resval.rbinary.clen) + " bytes>";
    default:
        return "";
    }
}

std::string groups(const resbuf* chain, AcDbDatabase* db)
{
    std::string text = "[";
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        if (rb != chain)
            text += ", ";
        text += std::to_string(rb->restype);
        const std::string shown = value(*rb, db);
        if (!shown.empty())
            text += " " + shown;
    }
    return text + "]";
}

std::string text(const AcDbText& t)
{
    return " position=" + point(t.position()) + " alignment=" + point(t.alignmentPoint()) +
           " height=" + EntityListing::Number(t.height()) + " rotation=" + EntityListing::Number(t.rotation()) +
           " width=" + EntityListing::Number(t.widthFactor()) + " mode=" + std::to_string(t.horizontalMode()) + "/" +
           std::to_string(t.verticalMode()) + " style=" + recordName(t.textStyle()) +
           " text=" + quoted(t.textStringConst());
}

std::string polyline(const AcDbPolyline& pline)
{
    std::string listed = pline.isClosed() ? " closed" : " open";
    for (unsigned int i = 0; i < pline.numVerts(); ++i) {
        AcGePoint3d at;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
        pline.getPointAt(i, at);
        pline.getBulgeAt(i, bulge);
        pline.getWidthsAt(i, startWidth, endWidth);
        listed += " " + point(at) + " bulge=" + EntityListing::Number(bulge) +
                  " widths=" + EntityListing::Number(startWidth) + "/" + EntityListing::Number(endWidth);
    }
    return listed;
}

std::string dimension(const AcDbDimension& dim)
{
    wchar_t* override = dim.dimensionText();
    const std::string listed = " text=" + quoted(override) + " style=" + recordName(dim.dimensionStyle());
    acutDelString(override);
    return listed;
}

// What the entity's class holds beyond the common properties.
std::string geometry(const AcDbEntity* entity)
{
    using N = EntityListing;
    if (const auto* line = AcDbLine::cast(entity))
        return " start=" + point(line->startPoint()) + " end=" + point(line->endPoint());
    if (const auto* arc = AcDbArc::cast(entity))
        return " center=" + point(arc->center()) + " radius=" + N::Number(arc->radius()) +
               " angles=" + N::Number(arc->startAngle()) + "/" + N::Number(arc->endAngle());
    if (const auto* circle = AcDbCircle::cast(entity))
        return " center=" + point(circle->center()) + " radius=" + N::Number(circle->radius());
    if (const auto* t = AcDbText::cast(entity))
        return text(*t);
    if (const auto* pline = AcDbPolyline::cast(entity))
        return polyline(*pline);
    if (const auto* dim = AcDbAlignedDimension::cast(entity))
        return " xline1=" + point(dim->xLine1Point()) + " xline2=" + point(dim->xLine2Point()) +
               " dimline=" + point(dim->dimLinePoint()) + dimension(*dim);
    if (const auto* dim = AcDb3PointAngularDimension::cast(entity))
        return " center=" + point(dim->centerPoint()) + " xline1=" + point(dim->xLine1Point()) +
               " xline2=" + point(dim->xLine2Point()) + " arc=" + point(dim->arcPoint()) + dimension(*dim);
    return "";
}

std::string xrecords(AcDbObjectId dictionaryId)
{
    AcDbDictionary* dictionary = nullptr;
    if (dictionaryId.isNull() || acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk)
        return "";
    std::string listed;
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
    for (; !it->done(); it->next()) {
        AcDbXrecord* record = nullptr;
        if (acdbOpenObject(record, it->objectId(), AcDb::kForRead) != Acad::eOk)
            continue;
        resbuf* chain = nullptr;
        record->rbChain(&chain);
        listed += " " + utf8(it->name()) + "=" + groups(chain, record->database());
        acutRelRb(chain);
        record->close();
    }
    dictionary->close();
    return listed;
}

std::string line(const AcDbEntity* entity)
{
    std::string listed = utf8(entity->isA()->name()) + " layer=" + quoted(entity->layer()) +
                         " color=" + std::to_string(entity->colorIndex()) + " linetype=" + quoted(entity->linetype()) +
                         geometry(entity);
    if (resbuf* xdata = entity->xData()) {
        listed += " xdata=" + groups(xdata, entity->database());
        acutRelRb(xdata);
    }
    return listed + xrecords(entity->extensionDictionary());
}

// Each GUID becomes {GRIDn}, numbered in order of first appearance.
std::string withGridPlaceholders(const std::string& listing)
{
    static const std::regex guid("\\{?[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}?");
    std::map<std::string, int> numbers;
    std::string result;
    auto last = listing.cbegin();
    for (std::sregex_iterator it(listing.begin(), listing.end(), guid), end; it != end; ++it) {
        const std::string found = it->str();
        const int number = numbers.emplace(found, static_cast<int>(numbers.size()) + 1).first->second;
        result.append(last, listing.cbegin() + it->position());
        result += "{GRID" + std::to_string(number) + "}";
        last = listing.cbegin() + it->position() + it->length();
    }
    result.append(last, listing.cend());
    return result;
}

} // namespace

std::string EntityListing::Number(double value)
{
    const double rounded = std::round(value * 1e6) / 1e6;
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", rounded == 0.0 ? 0.0 : rounded);
    std::string shown(text);
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

std::string EntityListing::OfModelSpace(AcDbDatabase* db)
{
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return "";
    AcDbBlockTableRecordIterator* iterator = nullptr;
    modelSpace->newIterator(iterator);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(iterator);
    std::string listing;
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity) != Acad::eOk)
            continue;
        listing += line(entity) + "\n";
        entity->close();
    }
    modelSpace->close();
    return withGridPlaceholders(listing);
}

#include "ScriptSupplier.h"

#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHandle.h"
#include "arx/doc/AcApDocManager.h"
#include "hooks/CommandLine.h"

#include <iterator>
#include <string>

namespace {

const wchar_t kHandlePrefix[] = L"handle:";
const int kHandlePrefixLength = 7;

} // namespace

AcGePoint3d ScriptSupplier::PickPoint(AcDbObjectId id)
{
    AcGePoint3d point;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return point;
    double start = 0.0, end = 0.0;
    AcDbExtents extents;
    if (const AcDbCurve* curve = AcDbCurve::cast(entity);
        curve != nullptr && curve->getStartParam(start) == Acad::eOk && curve->getEndParam(end) == Acad::eOk) {
        curve->getPointAtParam((start + end) / 2.0, point);
    } else if (entity->getGeomExtents(extents) == Acad::eOk && !extents.isEmpty()) {
        const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
        point.set((low.x + high.x) / 2.0, (low.y + high.y) / 2.0, (low.z + high.z) / 2.0);
    }
    entity->close();
    return point;
}

namespace {

void pickByHandle(const CString& hex, InputQueue::Answer& answer)
{
    answer.kind = InputQueue::Answer::kPick;
    answer.entity[0] = answer.entity[1] = 0;
    AcApDocument* doc = curDoc();
    AcDbObjectId id;
    if (doc == nullptr || hex.IsEmpty() ||
        doc->database()->getAcDbObjectId(id, false, AcDbHandle(hex.GetString())) != Acad::eOk || id.isNull())
        return; // a pick that hits nothing
    ads_name name = {0, 0};
    if (acdbGetAdsName(name, id) == Acad::eOk) {
        answer.entity[0] = name[0];
        answer.entity[1] = name[1];
        answer.point = ScriptSupplier::PickPoint(id);
    }
}

} // namespace

ScriptSupplier::ScriptSupplier(std::istream& in, bool terminal) : m_in(in), m_terminal(terminal)
{
    if (!terminal)
        m_text.Read(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

bool ScriptSupplier::NextLine(CString& text)
{
    if (!m_terminal) {
        if (m_next >= m_text.Lines().size())
            return false;
        text = m_text.Lines()[m_next++];
        return true;
    }
    std::string line;
    if (!std::getline(m_in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    text = CString::FromUtf8(line);
    return true;
}

bool ScriptSupplier::ReadLine(CString& text)
{
    if (m_peeked) {
        m_peeked = false;
        text = m_peekedText;
        return true;
    }
    while (NextLine(text)) {
        ++m_line;
        text.Trim();
        if (text.IsEmpty() || text[0] != L';')
            return true;
    }
    return false;
}

bool ScriptSupplier::AtEnd()
{
    if (!m_peeked)
        m_peeked = ReadLine(m_peekedText);
    return !m_peeked;
}

bool ScriptSupplier::Next(InputQueue::Answer& answer)
{
    CString text;
    if (!ReadLine(text))
        return false;
    answer = InputQueue::Answer();
    if (m_terminal)
        CommandLine::Typed();
    if (text == L"^C") {
        answer.kind = InputQueue::Answer::kCancel;
    } else if (text.GetLength() > kHandlePrefixLength &&
               text.Left(kHandlePrefixLength).CompareNoCase(kHandlePrefix) == 0) {
        pickByHandle(text.Mid(kHandlePrefixLength).Trim(), answer);
        answer.text = text;
    } else {
        answer.text = text;
    }
    return true;
}

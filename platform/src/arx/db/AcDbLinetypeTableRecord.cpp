#include "arx/db/AcDbLinetypeTableRecord.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/DxfFieldReader.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0)

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;

AcDbLinetypeTableRecord::~AcDbLinetypeTableRecord() = default;

Acad::ErrorStatus AcDbLinetypeTableRecord::comments(CString& text) const
{
    assertReadEnabled();
    text = m_comments;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const wchar_t* text)
{
    assertWriteEnabled();
    m_comments = text;
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::patternLength() const
{
    assertReadEnabled();
    return m_patternLength;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double length)
{
    if (length < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    m_patternLength = length;
    return Acad::eOk;
}

int AcDbLinetypeTableRecord::numDashes() const
{
    assertReadEnabled();
    return static_cast<int>(m_dashes.size());
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count)
{
    if (count < 0 || count > 12)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_dashes.resize(static_cast<std::size_t>(count));
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < static_cast<int>(m_dashes.size()) ? m_dashes[static_cast<std::size_t>(index)].length
                                                                   : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
    if (index < 0 || index >= static_cast<int>(m_dashes.size()))
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_dashes[static_cast<std::size_t>(index)].length = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(m_comments.GetString());
    filer->writeDouble(m_patternLength);
    filer->writeInt32(static_cast<Adesk::Int32>(m_dashes.size()));
    for (const Dash& d : m_dashes) {
        filer->writeDouble(d.length);
        filer->writeInt32(d.flags);
        filer->writeInt32(d.shape);
        filer->writeHardPointerId(d.style);
        filer->writeDouble(d.scale);
        filer->writeDouble(d.rotation);
        filer->writeDouble(d.offsetX);
        filer->writeDouble(d.offsetY);
        filer->writeString(d.text.GetString());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readString(m_comments);
    filer->readDouble(&m_patternLength);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    std::vector<Dash> dashes(count > 0 && count <= 12 ? static_cast<std::size_t>(count) : 0);
    for (Dash& d : dashes) {
        Adesk::Int32 flags = 0;
        Adesk::Int32 shape = 0;
        filer->readDouble(&d.length);
        filer->readInt32(&flags);
        filer->readInt32(&shape);
        filer->readHardPointerId(&d.style);
        filer->readDouble(&d.scale);
        filer->readDouble(&d.rotation);
        filer->readDouble(&d.offsetX);
        filer->readDouble(&d.offsetY);
        filer->readString(d.text);
        d.flags = flags;
        d.shape = shape;
    }
    if (filer->filerStatus() == Acad::eOk)
        m_dashes = std::move(dashes);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfDescription, m_comments);
    filer->writeInt16(72, 65);
    filer->writeInt16(73, static_cast<Adesk::Int16>(m_dashes.size()));
    filer->writeDouble(AcDb::kDxfReal, m_patternLength);
    for (const Dash& d : m_dashes) {
        filer->writeDouble(49, d.length);
        filer->writeInt16(74, static_cast<Adesk::Int16>(d.flags));
        if (d.flags == 0)
            continue;
        filer->writeInt16(75, static_cast<Adesk::Int16>(d.shape));
        filer->writeObjectId(340, d.style);
        filer->writeDouble(46, d.scale);
        filer->writeDouble(50, d.rotation);
        filer->writeDouble(44, d.offsetX);
        filer->writeDouble(45, d.offsetY);
        if ((d.flags & 2) != 0)
            filer->writeString(9, d.text);
    }
    return filer->filerStatus();
}

// A group of the last dash read; false for one that is no dash group, comes
// before the first dash or is a shape group of a dash without a shape.
bool AcDbLinetypeTableRecord::readDashGroup(const ResItem& item)
{
    if (item.code == 49) {
        if (m_dashes.size() >= 12)
            return false;
        m_dashes.push_back(Dash());
        m_dashes.back().length = item.real;
        return true;
    }
    if (m_dashes.empty())
        return false;
    Dash& d = m_dashes.back();
    if (item.code == 74) {
        d.flags = static_cast<int>(item.integer);
        return true;
    }
    // The shape or text groups follow only a dash that has one (74 not 0).
    if (d.flags == 0)
        return false;
    switch (item.code) {
    case 75:
        d.shape = static_cast<int>(item.integer);
        return true;
    case 340:
        d.style = item.id;
        return true;
    case 46:
        d.scale = item.real;
        return true;
    case 50:
        d.rotation = item.real;
        return true;
    case 44:
        d.offsetX = item.real;
        return true;
    case 45:
        d.offsetY = item.real;
        return true;
    case 9:
        d.text = item.text;
        return true;
    default:
        return false;
    }
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    m_dashes.clear();
    long long declared = 0;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == AcDb::kDxfDescription)
            m_comments = item.text;
        else if (item.code == AcDb::kDxfReal)
            m_patternLength = item.real;
        else if (item.code == 73)
            declared = item.integer;
        else if (item.code != 72 && !readDashGroup(item) && !readStandardFlags(item) &&
                 !DxfFieldReader::KeepUnknown(filer, item, recordSubclassName())) {
            filer->pushBackItem();
            break;
        }
    }
    if (filer->filerStatus() == Acad::eOk && declared != static_cast<long long>(m_dashes.size()))
        filer->setError(Acad::eInvalidDxfCode, L"\nError: %d dashes where group 73 gives %lld",
                        static_cast<int>(m_dashes.size()), declared);
    return filer->filerStatus();
}

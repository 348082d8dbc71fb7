#include "arx/db/DxfFieldReader.h"

#include "arx/db/AcDbSymbolTable.h"

#include "arx/ge/AcGe.h"

#include <cmath>

bool DxfFieldReader::enter(const wchar_t* subclass)
{
    m_stopped = false;
    m_subclass = subclass;
    if (m_filer->filerStatus() != Acad::eOk)
        return false;
    if (m_filer->atSubclassData(subclass))
        return true;
    m_filer->setError(Acad::eBadDxfSequence, L"\nError: expected subclass marker %s", subclass);
    return false;
}

bool DxfFieldReader::enterIfPresent(const wchar_t* subclass)
{
    if (m_filer->filerStatus() != Acad::eOk || !m_filer->atSubclassData(subclass))
        return false;
    m_stopped = false;
    m_subclass = subclass;
    return true;
}

bool DxfFieldReader::next(ResItem& item)
{
    if (m_stopped || m_filer->filerStatus() != Acad::eOk)
        return false;
    if (m_filer->readItem(item) != Acad::eOk)
        return false;
    if (item.code == AcDb::kDxfSubclass || item.code == AcDb::kDxfRegAppName || item.code == AcDb::kDxfStart) {
        stop();
        return false;
    }
    return true;
}

void DxfFieldReader::stop()
{
    if (!m_stopped)
        m_filer->pushBackItem();
    m_stopped = true;
}

bool DxfFieldReader::KeepUnknown(AcDbDxfFiler* filer, const ResItem& item, const wchar_t* subclass)
{
    if (item.code == AcDb::kDxfSubclass || item.code == AcDb::kDxfRegAppName || item.code == AcDb::kDxfStart)
        return false;
    return filer->keepLastItem(subclass);
}

void DxfFieldReader::keep()
{
    if (!m_filer->keepLastItem(m_subclass))
        stop();
}

void DxfFieldReader::readNormal(const ResItem& item, AcGeVector3d& normal)
{
    if (item.point.asVector().isZeroLength())
        fail(item, L"zero normal");
    else
        normal = item.point.asVector().normal();
}

void DxfFieldReader::fail(const ResItem& item, const wchar_t* what)
{
    m_filer->setError(Acad::eInvalidInput, L"\nError: %s in group %d", what, item.code);
    m_stopped = true;
}

Acad::ErrorStatus DxfFieldReader::status() const
{
    const Acad::ErrorStatus status = m_filer->filerStatus();
    return status == Acad::eEndOfFile ? Acad::eOk : status;
}

double DxfFieldReader::degrees(double radians) { return radians * 180.0 / kPi; }

double DxfFieldReader::radians(const ResItem& item)
{
    const double wanted = item.real;
    double value = wanted * kPi / 180.0;
    // Step by units in the last place to the value whose degrees are the group's.
    for (int step = 0; step < 8 && std::isfinite(value) && degrees(value) != wanted; ++step)
        value = std::nextafter(value, degrees(value) < wanted ? HUGE_VAL : -HUGE_VAL);
    return value;
}

CString DxfFieldReader::recordName(AcDbObjectId recordId)
{
    AcDbSymbolTableRecord* record = nullptr;
    if (recordId.isNull() || acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk)
        return CString();
    const CString name = record->name();
    record->close();
    return name;
}

AcDbObjectId DxfFieldReader::recordId(AcDbObjectId tableId, const CString& name)
{
    AcDbSymbolTable* table = nullptr;
    AcDbObjectId id;
    if (tableId.isNull() || name.IsEmpty() || acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk)
        return id;
    table->getAt(name.GetString(), id);
    table->close();
    return id;
}

bool DxfFieldReader::IsReadableName(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > 255)
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (name[i] < 32)
            return false;
    }
    return true;
}

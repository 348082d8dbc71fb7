#include "TestMarker.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/DxfFieldReader.h"

ACRX_DXF_DEFINE_MEMBERS(TestMarker, AcDbEntity, 0, 0, 0, QVTESTMARKER, QvTests)

TestMarker::TestMarker(const AcGePoint3d& position, double size, const wchar_t* label)
    : m_position(position), m_size(size), m_label(label)
{
}

AcGePoint3d TestMarker::position() const
{
    assertReadEnabled();
    return m_position;
}

double TestMarker::size() const
{
    assertReadEnabled();
    return m_size;
}

CString TestMarker::label() const
{
    assertReadEnabled();
    return m_label;
}

Acad::ErrorStatus TestMarker::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_position);
    filer->writeDouble(m_size);
    filer->writeString(m_label.GetString());
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_position);
    filer->readDouble(&m_size);
    filer->readString(m_label);
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeItem(AcDb::kDxfSubclass, L"TestMarker");
    filer->writePoint3d(10, m_position);
    filer->writeDouble(40, m_size);
    filer->writeString(1, m_label);
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"TestMarker"))
        return in.status();
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 10: m_position = item.point; break;
        case 40: m_size = item.real; break;
        case 1: m_label = item.text; break;
        default: in.stop(); break;
        }
    }
    return in.status();
}

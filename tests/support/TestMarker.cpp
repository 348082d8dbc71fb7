#include "TestMarker.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/ResBuf.h"

ACRX_DXF_DEFINE_MEMBERS(TestMarker, AcDbEntity, 0, 0, 0, QVTESTMARKER, QvTests)

TestMarker::TestMarker(const AcGePoint3d& position, double size, const wchar_t* label)
    : m_position(position),
      m_size(size),
      m_label(label)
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
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    if (!filer->atSubclassData(L"TestMarker")) {
        filer->setError(Acad::eBadDxfSequence, L"\nError: expected subclass marker %s", L"TestMarker");
        return filer->filerStatus();
    }
    resbuf item;
    while ((status = filer->readResBuf(&item)) == Acad::eOk) {
        switch (item.restype) {
        case 10:
            m_position.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
            break;
        case 40:
            m_size = item.resval.rreal;
            break;
        case 1:
            m_label = item.resval.rstring;
            break;
        default:
            return filer->pushBackItem();
        }
    }
    return status == Acad::eEndOfFile ? Acad::eOk : status;
}

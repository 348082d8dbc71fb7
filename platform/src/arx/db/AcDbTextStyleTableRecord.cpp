#include "arx/db/AcDbTextStyleTableRecord.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/DxfFieldReader.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, 0)

AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() = default;

AcDbTextStyleTableRecord::~AcDbTextStyleTableRecord() = default;

Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(CString& name) const
{
    assertReadEnabled();
    name = m_fileName;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(m_fileName.GetString());
    filer->writeString(m_bigFontFileName.GetString());
    filer->writeDouble(m_textSize);
    filer->writeDouble(m_xScale);
    filer->writeDouble(m_obliquingAngle);
    filer->writeDouble(m_priorSize);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readString(m_fileName);
    filer->readString(m_bigFontFileName);
    filer->readDouble(&m_textSize);
    filer->readDouble(&m_xScale);
    filer->readDouble(&m_obliquingAngle);
    filer->readDouble(&m_priorSize);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeDouble(40, m_textSize);
    filer->writeDouble(41, m_xScale);
    filer->writeAngle(50, m_obliquingAngle);
    filer->writeInt16(71, 0);
    filer->writeDouble(42, m_priorSize);
    filer->writeString(3, m_fileName);
    filer->writeString(4, m_bigFontFileName);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        switch (item.code) {
        case 40:
            m_textSize = item.real;
            break;
        case 41:
            m_xScale = item.real;
            break;
        case 50:
            m_obliquingAngle = item.real * 3.14159265358979323846 / 180.0;
            break;
        case 42:
            m_priorSize = item.real;
            break;
        case 3:
            m_fileName = item.text;
            break;
        case 4:
            m_bigFontFileName = item.text;
            break;
        case 71:
            break;
        default:
            if (readStandardFlags(item) || DxfFieldReader::KeepUnknown(filer, item, recordSubclassName()))
                break;
            filer->pushBackItem();
            return filer->filerStatus();
        }
    }
    return filer->filerStatus();
}

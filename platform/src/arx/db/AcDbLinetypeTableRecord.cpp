#include "arx/db/AcDbLinetypeTableRecord.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"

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

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(m_comments.GetString());
    filer->writeDouble(m_patternLength);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readString(m_comments);
    filer->readDouble(&m_patternLength);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfDescription, m_comments);
    filer->writeInt16(72, 65);
    filer->writeInt16(73, 0);
    filer->writeDouble(AcDb::kDxfReal, m_patternLength);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == AcDb::kDxfDescription)
            m_comments = item.text;
        else if (item.code == AcDb::kDxfReal)
            m_patternLength = item.real;
        else if (item.code == 73 && item.integer != 0)
            filer->setError(Acad::eNotImplementedYet, L"\nError: dashed linetypes are not supported");
        else if (item.code != 72 && item.code != 73) {
            filer->pushBackItem();
            break;
        }
        if (filer->filerStatus() != Acad::eOk)
            break;
    }
    return filer->filerStatus();
}

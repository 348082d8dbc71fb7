#include "arxbase/QvAcDbOpenAction.h"

CQvAcDbOpenAction::~CQvAcDbOpenAction() { CloseAction(); }

template <class T, class Open>
Acad::ErrorStatus CQvAcDbOpenAction::Hold(T*& out, Open open, const CString& file, int line)
{
    CloseAction();
    m_strFile = file;
    m_nLine = line;
    T* opened = nullptr;
    const Acad::ErrorStatus status = open(opened);
    if (status != Acad::eOk)
        return status;
    m_pObject = opened;
    out = opened;
    return Acad::eOk;
}

Acad::ErrorStatus CQvAcDbOpenAction::OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, CString file, int line)
{
    return Hold(
        object, [&](AcDbObject*& opened) { return acdbOpenObject(opened, id, mode, openErased); }, file, line);
}

Acad::ErrorStatus CQvAcDbOpenAction::OpenEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, CString file, int line)
{
    return Hold(
        entity, [&](AcDbEntity*& opened) { return acdbOpenAcDbEntity(opened, id, mode, openErased); }, file, line);
}

void CQvAcDbOpenAction::CloseAction()
{
    if (m_pObject == nullptr)
        return;
    AcDbObject* held = m_pObject;
    m_pObject = nullptr;
    held->close();
}

CString CQvAcDbOpenAction::Where() const
{
    CString where;
    where.Format(L"%s(%d)", m_strFile.GetString(), m_nLine);
    return where;
}

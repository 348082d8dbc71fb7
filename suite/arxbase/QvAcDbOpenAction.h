#pragma once
// The suite's scoped open of one database object by id: what it opened is
// closed by CloseAction, by the next open, or at the end of the scope. The
// source file and line name the caller for diagnostics only.

#include "arx/db/AcDbEntity.h"
#include "mfc/String.h"

class CQvAcDbOpenAction {
public:
    CQvAcDbOpenAction() = default;
    virtual ~CQvAcDbOpenAction();
    CQvAcDbOpenAction(const CQvAcDbOpenAction&) = delete;
    CQvAcDbOpenAction& operator=(const CQvAcDbOpenAction&) = delete;

    // The host's status, eOk with the object set and held; on failure the
    // pointer is not written and nothing is held.
    Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false, CString file = CString(), int line = 0);
    Acad::ErrorStatus OpenEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false, CString file = CString(), int line = 0);
    // Closes what is held now; nothing happens when nothing is.
    void CloseAction();

    bool IsOpen() const { return m_pObject != nullptr; }
    // "file(line)" of the last open, for diagnostics.
    CString Where() const;

private:
    template <class T, class Open>
    Acad::ErrorStatus Hold(T*& out, Open open, const CString& file, int line);

    AcDbObject* m_pObject = nullptr;
    CString m_strFile;
    int m_nLine = 0;
};

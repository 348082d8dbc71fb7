#pragma once
// The scoped open of a database object by id as the class T: open from a
// successful OpenObject until CloseAction, the next OpenObject or the end of
// the scope. An object of another class answers eNotThatKindOfClass (46) and
// is closed at once. The file and line name the caller for diagnostics.

#include "arxbase/QvAcDbOpenAction.h"

template <class T>
class TQvAcDbOpenAcTion {
public:
    TQvAcDbOpenAcTion() = default;
    virtual ~TQvAcDbOpenAcTion() { CloseAction(); }
    TQvAcDbOpenAcTion(const TQvAcDbOpenAcTion&) = delete;
    TQvAcDbOpenAcTion& operator=(const TQvAcDbOpenAcTion&) = delete;

    // 0 with object set; any other status leaves object as it was and
    // nothing open.
    Acad::ErrorStatus OpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                                 CString file = CString(), int line = 0)
    {
        m_action.CloseAction();
        AcDbObject* opened = nullptr;
        const Acad::ErrorStatus status = m_action.OpenObject(opened, id, mode, openErased, file, line);
        if (status != Acad::eOk)
            return status;
        if (!opened->isA()->isDerivedFrom(T::desc())) {
            m_action.CloseAction();
            return Acad::eNotThatKindOfClass;
        }
        object = static_cast<T*>(opened);
        return Acad::eOk;
    }

    void CloseAction() { m_action.CloseAction(); }

private:
    CQvAcDbOpenAction m_action;
};

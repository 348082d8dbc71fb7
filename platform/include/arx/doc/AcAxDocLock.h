#pragma once
// A scoped lock of the document that holds a database (or of the current
// document): locked at construction, unlocked at destruction when the lock
// was had. Locks nest.

#include "arx/rx/AcadErrorStatus.h"

class AcDbDatabase;
class AcApDocument;

class AcAxDocLock {
public:
    enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };

    // The current document; eNotApplicable when there is none.
    AcAxDocLock();
    // eOk when locked; eNotApplicable when no open document holds the database.
    explicit AcAxDocLock(AcDbDatabase* db, DocLockType type = kNormal);
    ~AcAxDocLock();
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;

    Acad::ErrorStatus lockStatus() const { return m_status; }

private:
    void lock(AcApDocument* doc);

    AcApDocument* m_doc = nullptr;
    Acad::ErrorStatus m_status = Acad::eNotApplicable;
};

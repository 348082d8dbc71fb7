#include "arx/doc/AcAxDocLock.h"

#include "arx/doc/AcApDocManager.h"
#include "hooks/DocLockFault.h"

AcAxDocLock::AcAxDocLock() { lock(acDocManager->curDocument()); }

AcAxDocLock::AcAxDocLock(AcDbDatabase* db, DocLockType type)
{
    (void)type;
    lock(db != nullptr ? acDocManager->document(db) : nullptr);
}

void AcAxDocLock::lock(AcApDocument* doc)
{
    if (doc == nullptr)
        return;
    Acad::ErrorStatus injected = Acad::eOk;
    if (DocLockFault::Take(injected)) {
        m_status = injected;
        return;
    }
    m_status = acDocManager->lockDocument(doc, AcAp::kWrite);
    if (m_status == Acad::eOk)
        m_doc = doc;
}

AcAxDocLock::~AcAxDocLock()
{
    if (m_doc != nullptr)
        acDocManager->unlockDocument(m_doc);
}

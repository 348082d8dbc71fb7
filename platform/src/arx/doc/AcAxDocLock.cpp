#include "arx/doc/AcAxDocLock.h"

#include "arx/doc/AcApDocManager.h"

AcAxDocLock::AcAxDocLock(AcDbDatabase* db, DocLockType type)
{
    (void)type;
    AcApDocument* doc = db != nullptr ? acDocManager->document(db) : nullptr;
    if (doc == nullptr)
        return;
    m_status = acDocManager->lockDocument(doc, AcAp::kWrite);
    if (m_status == Acad::eOk)
        m_doc = doc;
}

AcAxDocLock::~AcAxDocLock()
{
    if (m_doc != nullptr)
        acDocManager->unlockDocument(m_doc);
}

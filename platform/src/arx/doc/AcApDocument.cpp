#include "arx/doc/AcApDocument.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/ed/AcEdInputContextReactor.h"

#include <algorithm>

AcApDocument::AcApDocument(AcDbDatabase* database, bool owned, const CString& fileName)
    : m_database(database),
      m_owned(owned),
      m_fileName(fileName)
{
}

AcApDocument::~AcApDocument()
{
    if (m_owned)
        delete m_database;
}

AcEdInputPointManager* AcApDocument::inputPointManager()
{
    if (m_inputPointManager == nullptr)
        m_inputPointManager = std::make_unique<AcEdInputPointManager>();
    return m_inputPointManager.get();
}

CString AcApDocument::docTitle() const
{
    const int slash = std::max(m_fileName.ReverseFind(L'/'), m_fileName.ReverseFind(L'\\'));
    return m_fileName.Mid(slash + 1);
}

AcAp::DocLockMode AcApDocument::lockMode(bool includeMyLocks) const
{
    (void)includeMyLocks;
    return m_locks.empty() ? AcAp::kNotLocked : m_locks.back();
}

bool AcApDocument::popLock()
{
    if (m_locks.empty())
        return false;
    m_locks.pop_back();
    return true;
}

#pragma once
// One open drawing: its database, its file name and its document locks.

#include "arx/db/AcTransactionManager.h"
#include "arx/doc/AcAp.h"
#include "mfc/String.h"

#include <memory>
#include <vector>

class AcDbDatabase;
class AcEdInputPointManager;

class AcApDocument {
public:
    ~AcApDocument();
    AcApDocument(const AcApDocument&) = delete;
    AcApDocument& operator=(const AcApDocument&) = delete;

    AcDbDatabase* database() const { return m_database; }
    const wchar_t* fileName() const { return m_fileName.GetString(); }
    // The file name without its folder.
    CString docTitle() const;

    // The innermost lock held, kNotLocked when none.
    AcAp::DocLockMode lockMode(bool includeMyLocks = false) const;
    AcAp::DocLockMode myLockMode() const { return lockMode(); }
    // How many locks are held (nested locks count each).
    int lockCount() const { return static_cast<int>(m_locks.size()); }

    AcTransactionManager* transactionManager() { return &m_transactionManager; }
    // Where the document's input-context reactors are added (DragEvents.h).
    AcEdInputPointManager* inputPointManager();

private:
    friend class AcApDocManager;
    // owned: the document deletes the database when it closes.
    AcApDocument(AcDbDatabase* database, bool owned, const CString& fileName);

    void pushLock(AcAp::DocLockMode mode) { m_locks.push_back(mode); }
    bool popLock();

    AcDbDatabase* m_database;
    bool m_owned;
    CString m_fileName;
    std::vector<AcAp::DocLockMode> m_locks;
    AcTransactionManager m_transactionManager;
    std::unique_ptr<AcEdInputPointManager> m_inputPointManager;
};

#include "arx/doc/AcApDocManager.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcApDocumentIterator.h"

#include <algorithm>

AcApDocManager* acDocManagerPtr()
{
    // Never destroyed: documents close before the program ends, or stay
    // reachable; the database classes may be gone at exit.
    static AcApDocManager* const manager = new AcApDocManager();
    return manager;
}

template <class Notify>
void AcApDocManager::notify(Notify notify)
{
    const std::vector<AcApDocManagerReactor*> reactors = m_reactors; // a reactor may remove itself
    for (AcApDocManagerReactor* reactor : reactors)
        notify(reactor);
}

bool AcApDocManager::isOpen(const AcApDocument* doc) const
{
    return doc != nullptr && std::find(m_order.begin(), m_order.end(), doc) != m_order.end();
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode, bool activate)
{
    if (!isOpen(doc))
        return Acad::eInvalidInput;
    m_current = doc;
    acdbHostApplicationServices()->setWorkingDatabase(doc->database());
    notify([doc](AcApDocManagerReactor* r) { r->documentBecameCurrent(doc); });
    if (activate)
        notify([doc](AcApDocManagerReactor* r) { r->documentActivated(doc); });
    if (mode != AcAp::kNone)
        return lockDocument(doc, mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* doc, bool passScript)
{
    (void)passScript;
    return setCurDocument(doc, AcAp::kNone, true);
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode,
                                               const wchar_t* globalCommandName, const wchar_t* localCommandName,
                                               bool prompt)
{
    (void)localCommandName, (void)prompt;
    if (!isOpen(doc) || mode == AcAp::kNone || mode == AcAp::kNotLocked)
        return Acad::eInvalidInput;
    const AcAp::DocLockMode previous = doc->lockMode();
    doc->pushLock(mode);
    notify([&](AcApDocManagerReactor* r) {
        r->documentLockModeChanged(doc, previous, mode, mode, globalCommandName != nullptr ? globalCommandName : L"");
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc)
{
    if (!isOpen(doc))
        return Acad::eInvalidInput;
    const AcAp::DocLockMode previous = doc->lockMode();
    if (!doc->popLock())
        return Acad::eNotApplicable;
    const AcAp::DocLockMode now = doc->lockMode();
    notify([&](AcApDocManagerReactor* r) { r->documentLockModeChanged(doc, previous, now, now, L""); });
    return Acad::eOk;
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const
{
    if (database == nullptr)
        return nullptr;
    for (AcApDocument* doc : m_order) {
        if (doc->database() == database)
            return doc;
    }
    return nullptr;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const { return new AcApDocumentIterator(m_order); }

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const wchar_t* templateName)
{
    (void)templateName;
    CString name;
    name.Format(L"Drawing%d.dwg", ++m_untitled);
    addDocument(new AcDbDatabase(true, false), true, name);
    return Acad::eOk;
}

AcApDocument* AcApDocManager::addDocument(AcDbDatabase* database, bool owned, const CString& fileName)
{
    if (database == nullptr)
        return nullptr;
    std::unique_ptr<AcApDocument> doc(new AcApDocument(database, owned, fileName));
    AcApDocument* raw = doc.get();
    m_documents.push_back(std::move(doc));
    m_order.push_back(raw);
    notify([raw](AcApDocManagerReactor* r) { r->documentCreated(raw); });
    setCurDocument(raw, AcAp::kNone, true);
    return raw;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc)
{
    if (!isOpen(doc))
        return Acad::eInvalidInput;
    notify([doc](AcApDocManagerReactor* r) { r->documentToBeDestroyed(doc); });
    const CString fileName = doc->fileName();
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    const bool wasWorking = services->workingDatabase() == doc->database();
    m_order.erase(std::find(m_order.begin(), m_order.end(), doc));
    const auto owner = std::find_if(m_documents.begin(), m_documents.end(),
                                    [doc](const std::unique_ptr<AcApDocument>& d) { return d.get() == doc; });
    std::unique_ptr<AcApDocument> closing = std::move(*owner);
    m_documents.erase(owner);
    if (m_current == doc) {
        m_current = nullptr;
        if (!m_order.empty())
            setCurDocument(m_order.back(), AcAp::kNone, true);
    }
    if (wasWorking)
        services->setWorkingDatabase(m_current != nullptr ? m_current->database() : nullptr);
    closing.reset();
    notify([&fileName](AcApDocManagerReactor* r) { r->documentDestroyed(fileName); });
    return Acad::eOk;
}

void AcApDocManager::closeAllDocuments()
{
    while (!m_order.empty())
        closeDocument(m_order.back());
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

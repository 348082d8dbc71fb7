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

namespace {

// The entry of the list that owns the document.
template <class Documents>
auto owning(Documents& documents, const AcApDocument* doc)
{
    return std::find_if(documents.begin(), documents.end(), [doc](const auto& d) { return d.get() == doc; });
}

} // namespace

template <class Notify>
void AcApDocManager::notify(Notify notify)
{
    const std::vector<AcApDocManagerReactor*> reactors = m_reactors; // a reactor may remove itself
    for (AcApDocManagerReactor* reactor : reactors)
        notify(reactor);
}

bool AcApDocManager::isOpen(const AcApDocument* doc) const
{
    return doc != nullptr && owning(m_documents, doc) != m_documents.end();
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
    for (const std::unique_ptr<AcApDocument>& doc : m_documents) {
        if (doc->database() == database)
            return doc.get();
    }
    return nullptr;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const
{
    std::vector<AcApDocument*> documents;
    for (const std::unique_ptr<AcApDocument>& doc : m_documents)
        documents.push_back(doc.get());
    return new AcApDocumentIterator(std::move(documents));
}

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
    const auto owner = owning(m_documents, doc);
    std::unique_ptr<AcApDocument> closing = std::move(*owner);
    m_documents.erase(owner);
    if (m_current == doc) {
        m_current = nullptr;
        if (!m_documents.empty())
            setCurDocument(m_documents.back().get(), AcAp::kNone, true);
    }
    if (wasWorking)
        services->setWorkingDatabase(m_current != nullptr ? m_current->database() : nullptr);
    closing.reset();
    notify([&fileName](AcApDocManagerReactor* r) { r->documentDestroyed(fileName); });
    return Acad::eOk;
}

void AcApDocManager::closeAllDocuments()
{
    while (!m_documents.empty())
        closeDocument(m_documents.back().get());
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const wchar_t* text, bool activate,
                                                      bool wrapUpInactiveDoc, bool echoString)
{
    (void)activate, (void)wrapUpInactiveDoc;
    if (!isOpen(doc) || text == nullptr)
        return Acad::eInvalidInput;
    m_sent.push_back({CString(text), echoString});
    return Acad::eOk;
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

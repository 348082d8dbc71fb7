#pragma once
// The host's document manager: every open drawing, the current one, and
// the document locks. Making a document current makes its database the
// working database (acdbHostApplicationServices), which code may then point
// elsewhere; closing a document moves both on to another open document.
//
// The host opens documents with appContextNewDocument or addDocument (a
// database read or built by the host; tests build theirs).

#include "arx/doc/AcApDocManagerReactor.h"
#include "arx/doc/AcApDocument.h"
#include "arx/rx/AcadErrorStatus.h"

#include <memory>
#include <vector>

class AcApDocumentIterator;

class AcApDocManager {
public:
    AcApDocument* curDocument() const { return m_current; }
    AcApDocument* mdiActiveDocument() const { return m_current; }
    Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone, bool activate = false);
    Acad::ErrorStatus activateDocument(AcApDocument* doc, bool passScript = false);

    // Locks nest: each lockDocument needs its unlockDocument.
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const wchar_t* globalCommandName = nullptr,
                                   const wchar_t* localCommandName = nullptr, bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);

    int documentCount() const { return static_cast<int>(m_documents.size()); }
    // The document of a database, null when none holds it.
    AcApDocument* document(const AcDbDatabase* database) const;
    // A new iterator over the open documents; the caller deletes it.
    AcApDocumentIterator* newAcApDocumentIterator() const;

    // A new document with a new default drawing ("DrawingN.dwg"); it
    // becomes current.
    Acad::ErrorStatus appContextNewDocument(const wchar_t* templateName);
    // Closes the document and deletes its database when it owns it.
    Acad::ErrorStatus closeDocument(AcApDocument* doc);
    void closeAllDocuments();

    // Host side: opens a document on a database. owned: the document
    // deletes it when it closes. The document becomes current.
    AcApDocument* addDocument(AcDbDatabase* database, bool owned, const CString& fileName);

    // The resources the class library looks templates and menus up in: the
    // pushed handle is current until its pop, which restores the one before.
    void pushResourceHandle(HINSTANCE instance);
    void popResourceHandle();

    // Queues the text as typed input of the document, run once the current
    // command has ended; echoed on the command line unless echoString is false.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const wchar_t* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);

    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

private:
    friend AcApDocManager* acDocManagerPtr();
    friend class ExecuteQueue;
    AcApDocManager() = default;

    bool isOpen(const AcApDocument* doc) const;
    template <class Notify>
    void notify(Notify notify);

    std::vector<std::unique_ptr<AcApDocument>> m_documents; // in the order they were opened
    std::vector<AcApDocManagerReactor*> m_reactors;
    AcApDocument* m_current = nullptr;
    struct SentString {
        CString text;
        bool echo;
    };
    std::vector<SentString> m_sent;
    int m_untitled = 0;
    std::vector<HINSTANCE> m_resourceHandles;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The current document.
inline AcApDocument* curDoc() { return acDocManager->curDocument(); }

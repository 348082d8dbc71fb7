#include "support/ScopedWorkingDatabase.h"

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/doc/AcApDocumentIterator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

class DocumentManager : public ::testing::Test {
protected:
    void TearDown() override
    {
        acDocManager->closeAllDocuments();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
};

// Records what the manager announces.
struct Recorder : AcApDocManagerReactor {
    std::vector<CString> events;
    void documentCreated(AcApDocument* doc) override { events.push_back(CString(L"created ") + doc->docTitle()); }
    void documentToBeDestroyed(AcApDocument* doc) override { events.push_back(CString(L"closing ") + doc->docTitle()); }
    void documentDestroyed(const wchar_t* fileName) override { events.push_back(CString(L"closed ") + fileName); }
    void documentBecameCurrent(AcApDocument* doc) override { events.push_back(CString(L"current ") + doc->docTitle()); }
    void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode before, AcAp::DocLockMode after, AcAp::DocLockMode,
                                 const wchar_t*) override
    {
        CString e;
        e.Format(L"lock %d->%d", static_cast<int>(before), static_cast<int>(after));
        events.push_back(e);
    }
};

} // namespace

TEST_F(DocumentManager, ANewDocumentIsCurrentAndItsDatabaseIsTheWorkingOne)
{
    EXPECT_EQ(curDoc(), nullptr);
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcApDocument* first = curDoc();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->database(), nullptr);
    EXPECT_EQ(working(), first->database());
    EXPECT_EQ(acDocManager->mdiActiveDocument(), first);
    EXPECT_EQ(acDocManager->document(first->database()), first);
}

TEST_F(DocumentManager, SeveralDrawingsAreOpenAtOnce)
{
    auto* floor1 = new AcDbDatabase();
    auto* floor2 = new AcDbDatabase();
    AcApDocument* a = acDocManager->addDocument(floor1, true, L"/projects/p/F1.dwg");
    AcApDocument* b = acDocManager->addDocument(floor2, true, L"F2.dwg");
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_EQ(curDoc(), b);
    EXPECT_EQ(a->docTitle(), L"F1.dwg");

    std::vector<AcApDocument*> seen;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step())
        seen.push_back(it->document());
    EXPECT_EQ(seen, (std::vector<AcApDocument*>{a, b}));

    ASSERT_EQ(acDocManager->setCurDocument(a), Acad::eOk);
    EXPECT_EQ(working(), floor1);
}

TEST_F(DocumentManager, TheWorkingDatabaseMayDifferFromTheCurrentDocuments)
{
    acDocManager->appContextNewDocument(nullptr);
    AcDbDatabase side;
    ScopedWorkingDatabase scope(&side);
    EXPECT_EQ(working(), &side);
    EXPECT_NE(curDoc()->database(), &side);
    EXPECT_EQ(acDocManager->document(&side), nullptr);
}

TEST_F(DocumentManager, ClosingMovesCurrentAndWorkingOnToAnOpenDocument)
{
    AcDbDatabase kept; // the host's own database: the document does not delete it
    AcApDocument* a = acDocManager->addDocument(&kept, false, L"A.dwg");
    acDocManager->appContextNewDocument(nullptr);
    AcApDocument* b = curDoc();
    ASSERT_EQ(acDocManager->closeDocument(b), Acad::eOk);
    EXPECT_EQ(curDoc(), a);
    EXPECT_EQ(working(), &kept);

    ASSERT_EQ(acDocManager->closeDocument(a), Acad::eOk);
    EXPECT_EQ(curDoc(), nullptr);
    EXPECT_EQ(working(), nullptr);
    EXPECT_EQ(acDocManager->closeDocument(a), Acad::eInvalidInput); // already closed
    EXPECT_EQ(acDocManager->setCurDocument(nullptr), Acad::eInvalidInput);
}

TEST_F(DocumentManager, ClosingAnotherDocumentLeavesAWorkingDatabaseSetElsewhere)
{
    acDocManager->appContextNewDocument(nullptr);
    AcApDocument* a = curDoc();
    acDocManager->appContextNewDocument(nullptr);
    AcApDocument* b = curDoc();
    acdbHostApplicationServices()->setWorkingDatabase(a->database());
    acDocManager->closeDocument(a);
    EXPECT_EQ(curDoc(), b);
    EXPECT_EQ(working(), b->database()); // the closed database is never left working
}

TEST_F(DocumentManager, LocksNestAndAreAnnounced)
{
    Recorder recorder;
    acDocManager->addReactor(&recorder);
    AcApDocument* doc = acDocManager->addDocument(new AcDbDatabase(), true, L"L.dwg");
    EXPECT_EQ(doc->lockMode(), AcAp::kNotLocked);
    ASSERT_EQ(acDocManager->lockDocument(doc), Acad::eOk);
    ASSERT_EQ(acDocManager->lockDocument(doc, AcAp::kRead), Acad::eOk);
    EXPECT_EQ(doc->lockCount(), 2);
    EXPECT_EQ(doc->lockMode(), AcAp::kRead);
    ASSERT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
    EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
    ASSERT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
    EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
    EXPECT_EQ(doc->lockCount(), 0);
    acDocManager->closeDocument(doc);
    acDocManager->removeReactor(&recorder);

    const std::vector<CString> expected = {
        L"created L.dwg", L"current L.dwg", L"lock 2->4",     L"lock 4->32",
        L"lock 32->4",    L"lock 4->2",     L"closing L.dwg", L"closed L.dwg",
    };
    ASSERT_EQ(recorder.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(recorder.events[i], expected[i]) << i;
}

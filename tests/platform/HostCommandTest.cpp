// Host commands, entity order by name, document locks and what is shown.

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntName.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/doc/AcAxDocLock.h"
#include "arx/ed/AcEdCommand.h"
#include "arx/ed/AcEdDisplay.h"
#include "arx/ed/AcEdSelection.h"
#include "hooks/CommandLine.h"
#include "hooks/CommandRecord.h"
#include "hooks/DisplayRecord.h"

#include <gtest/gtest.h>

namespace {

class HostCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = new AcDbDatabase();
        m_doc = acDocManager->addDocument(m_db, true, L"Host.dwg");
        CommandRecord::Clear();
        DisplayRecord::Clear();
    }
    void TearDown() override
    {
        CommandRecord::Clear();
        acDocManager->closeAllDocuments();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    AcDbObjectId Add(double x)
    {
        AcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(acdbOpenObject(block, m_db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
        AcDbObjectId id;
        EXPECT_EQ(block->appendAcDbEntity(id, line), Acad::eOk);
        block->close();
        line->close();
        return id;
    }

    static AcDbObjectId IdOf(const ads_name name)
    {
        AcDbObjectId id;
        EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
        return id;
    }

    AcDbDatabase* m_db = nullptr;
    AcApDocument* m_doc = nullptr;
};

TEST_F(HostCommandTest, CommandItemsAreRecordedAndTheResponderAnswers)
{
    const AcDbObjectId a = Add(0), b = Add(1);
    ads_name ss = {0, 0};
    ASSERT_EQ(RTNORM, acedSSGet(L"X", nullptr, nullptr, nullptr, ss));
    const ads_point pick = {3, 4, 0};
    EXPECT_EQ(RTNORM, acedCommand(RTSTR, L"-boundary", RTPICKS, ss, RTSTR, L"", RTPOINT, pick, RTNONE));
    acedSSFree(ss);
    ASSERT_EQ(1u, CommandRecord::Commands().size());
    const CommandRecord::Items& items = CommandRecord::Commands()[0];
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ(CString(L"-boundary"), items[0].text);
    EXPECT_EQ(RTPICKS, items[1].type);
    ASSERT_EQ(2, items[1].ids.length());
    EXPECT_EQ(a, items[1].ids[0]);
    EXPECT_EQ(b, items[1].ids[1]);
    EXPECT_EQ(CString(), items[2].text);
    EXPECT_EQ(4.0, items[3].point.y);

    CommandRecord::SetResponder([&](const CommandRecord::Items&) {
        Add(9);
        return RTCAN;
    });
    EXPECT_EQ(RTCAN, acedCommand(RTSTR, L"ZOOM", 0));
    ads_name last;
    ASSERT_EQ(RTNORM, acdbEntLast(last));
    AcDbLine* line = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(line, IdOf(last), AcDb::kForRead));
    EXPECT_EQ(9.0, line->startPoint().x);
    line->close();
}

TEST_F(HostCommandTest, EntityNamesWalkModelSpaceInDrawingOrder)
{
    ads_name name;
    EXPECT_EQ(RTERROR, acdbEntLast(name));
    EXPECT_EQ(RTERROR, acdbEntNext(nullptr, name));
    const AcDbObjectId a = Add(0), b = Add(1), c = Add(2);
    AcDbObject* erased = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(erased, b, AcDb::kForWrite));
    erased->erase();
    erased->close();

    ASSERT_EQ(RTNORM, acdbEntNext(nullptr, name));
    EXPECT_EQ(a, IdOf(name));
    ads_name next;
    ASSERT_EQ(RTNORM, acdbEntNext(name, next));
    EXPECT_EQ(c, IdOf(next));
    EXPECT_EQ(RTERROR, acdbEntNext(next, name));
    ASSERT_EQ(RTNORM, acdbEntLast(name));
    EXPECT_EQ(c, IdOf(name));
}

TEST_F(HostCommandTest, DocumentLockHoldsForItsScope)
{
    {
        AcAxDocLock lock(m_db);
        EXPECT_EQ(Acad::eOk, lock.lockStatus());
        EXPECT_EQ(1, m_doc->lockCount());
    }
    EXPECT_EQ(0, m_doc->lockCount());
    AcDbDatabase loose;
    AcAxDocLock none(&loose);
    EXPECT_NE(Acad::eOk, none.lockStatus());
    AcAxDocLock null(nullptr);
    EXPECT_NE(Acad::eOk, null.lockStatus());
}

TEST_F(HostCommandTest, AlertsDisplayUpdatesAndGraphicsFlushesAreRecorded)
{
    CommandLine::Clear();
    EXPECT_EQ(RTNORM, acedAlert(L"No database!"));
    acedUpdateDisplay();
    acedUpdateDisplay();
    m_doc->transactionManager()->flushGraphics();
    ASSERT_EQ(1u, DisplayRecord::Alerts().size());
    EXPECT_EQ(CString(L"No database!"), DisplayRecord::Alerts()[0]);
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"No database!"));
    EXPECT_EQ(2, DisplayRecord::UpdateCount());
    EXPECT_EQ(1, m_doc->transactionManager()->flushCount());
}

} // namespace

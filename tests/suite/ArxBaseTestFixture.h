#pragma once
// A drawing open as the current document, with small helpers to fill it.

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunDat.h"
#include "arxbase/QvLayer.h"

#include "support/IdArray.h"

#include <gtest/gtest.h>

#include <memory>

class ArxBaseTest : public ::testing::Test {
protected:
    using Chain = std::unique_ptr<resbuf, int (*)(resbuf*)>;
    static Chain MakeChain(resbuf* rb) { return Chain(rb, acutRelRb); }

    void SetUp() override
    {
        m_db = new AcDbDatabase();
        acDocManager->addDocument(m_db, true, L"ArxBase.dwg");
    }
    void TearDown() override
    {
        acDocManager->closeAllDocuments();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    static AcDbObjectId MakeLayer(AcDbDatabase* db, const wchar_t* name)
    {
        AcCmColor white;
        white.setColorIndex(7);
        AcDbObjectId id;
        EXPECT_EQ(QvLayer::CreateNewLayer(db, name, white, AcDbObjectId(), id, 0), 1) << name;
        return id;
    }

    // A closed line in model space, on the layer, tagged with the app when given.
    static AcDbObjectId MakeLine(AcDbDatabase* db, const AcGePoint3d& from, const AcGePoint3d& to,
                                 const wchar_t* layer = L"0", const wchar_t* app = nullptr)
    {
        auto* line = new AcDbLine(from, to);
        AcDbObjectId id;
        EXPECT_EQ(CGUtilDb::append(db, line, id), 1);
        EXPECT_EQ(line->setLayer(layer), Acad::eOk) << layer;
        if (app != nullptr) {
            EXPECT_EQ(QvFun::dat::RegAppName(db, app), 1);
            Chain xdata = MakeChain(acutBuildList(AcDb::kDxfRegAppName, app, AcDb::kDxfXdInteger16, 1, 0));
            EXPECT_EQ(line->setXData(xdata.get()), Acad::eOk);
        }
        line->close();
        return id;
    }

    AcDbObjectId Line(const wchar_t* layer = L"0", const wchar_t* app = nullptr)
    {
        return MakeLine(m_db, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), layer, app);
    }

    static void Erase(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(object->erase(), Acad::eOk);
        object->close();
    }

    static void Lock(AcDbObjectId layerId, bool locked)
    {
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
        layer->setIsLocked(locked);
        layer->close();
    }

    AcDbDatabase* m_db = nullptr;
};

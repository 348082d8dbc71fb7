// The suite's entity copy, its rotation drag and its pick restricted to a
// list of layers.

#include "ArxBaseTestFixture.h"

#include "vemo/QvDrag.h"
#include "vemo/QvFunEnt.h"
#include "vemo/QvFunUser.h"

#include "arx/db/AcDbLine.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"

namespace {

class ArxBasePrompt : public ArxBaseTest {
protected:
    void SetUp() override
    {
        ArxBaseTest::SetUp();
        InputQueue::Clear();
        CommandLine::Clear();
    }
    void TearDown() override
    {
        InputQueue::Clear();
        ArxBaseTest::TearDown();
    }
    static AcDbLine* OpenLine(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead)
    {
        AcDbLine* line = nullptr;
        EXPECT_EQ(acdbOpenObject(line, id, mode), Acad::eOk);
        return line;
    }
    static AcGePoint3d EndOf(AcDbObjectId id)
    {
        AcDbLine* line = OpenLine(id);
        const AcGePoint3d end = line->endPoint();
        line->close();
        return end;
    }
};

} // namespace

TEST_F(ArxBasePrompt, ACopyKeepsTheExtendedDataAndOwnsItsExtensionDictionary)
{
    const AcDbObjectId line = Line(L"0", L"QV_APP");
    AcDbLine* source = OpenLine(line, AcDb::kForWrite);
    source->createExtensionDictionary();
    const AcDbObjectId sourceDictionary = source->extensionDictionary();
    source->close();

    AcDbObjectId copy;
    ASSERT_EQ(QvFun::ent::CloneObject(line, copy), RTNORM);
    AcDbLine* copied = OpenLine(copy);
    Chain xdata = MakeChain(copied->xData(L"QV_APP"));
    const AcDbObjectId copyDictionary = copied->extensionDictionary();
    copied->close();
    EXPECT_NE(xdata.get(), nullptr);
    EXPECT_FALSE(copyDictionary.isNull());
    EXPECT_NE(copyDictionary, sourceDictionary);

    AcDbObjectId untouched;
    EXPECT_EQ(QvFun::ent::CloneObject(AcDbObjectId(), untouched), RTERROR);
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(ArxBasePrompt, TheRotationDragTurnsCounterClockwiseAboutTheBaseOrLeavesTheObjects)
{
    const AcDbObjectId line = Line();
    InputQueue::QueueText(L"90");
    EXPECT_EQ(CQvDrag::DbObjDragGen_Rotate(idArray({line}), AcGePoint3d(0, 0, 0)), RTNORM);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(0, 10, 0)));
    InputQueue::QueueCancel();
    EXPECT_EQ(CQvDrag::DbObjDragGen_Rotate(idArray({line}), AcGePoint3d(0, 0, 0)), RTCAN);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(0, 10, 0)));
}

TEST_F(ArxBasePrompt, APickOnALayerListTakesAnyListedLayerAndAsksAgainOtherwise)
{
    MakeLayer(m_db, L"QV_轴网");
    MakeLayer(m_db, L"QV_轴网dim");
    const AcDbObjectId plain = Line();
    const AcDbObjectId dim = Line(L"QV_轴网dim");
    InputQueue::QueuePick(plain, AcGePoint3d());
    InputQueue::QueuePick(dim, AcGePoint3d());
    AcDbObjectId id;
    EXPECT_EQ(QvFun::user::AskGetObjsOnLayer(id, L"QV_轴网|QV_轴网dim", L"\n选:"), RTNORM);
    EXPECT_EQ(id, dim);
    EXPECT_NE(CommandLine::Transcript().Find(L"\n所选对象不在图层QV_轴网|QV_轴网dim上"), -1);
    InputQueue::QueueCancel();
    EXPECT_EQ(QvFun::user::AskGetObjsOnLayer(id, L"QV_轴网|QV_轴网dim", L"\n选:"), RTCAN);
}

#include "ArxBaseTestFixture.h"

#include "arx/ed/AcEdSelection.h"
#include "arxbase/ArxDbgSelSet.h"
#include "arxbase/QvFunCad.h"
#include "hooks/SelectionSetCount.h"

#include <vector>

TEST_F(ArxBaseTest, ChangeSS2IDAppendsTheMembersAndAnswersNormal)
{
    const AcDbObjectIdArray made = idArray({Line(), Line()});
    ads_name ss;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
    AcDbObjectIdArray ids = idArray({AcDbObjectId()});
    EXPECT_EQ(QvFun::cad::ChangeSS2ID(ss, ids), RTNORM);
    EXPECT_EQ(ids, idArray({AcDbObjectId(), made[0], made[1]}));
    acedSSFree(ss);

    AcDbObjectIdArray untouched = made;
    EXPECT_EQ(QvFun::cad::ChangeSS2ID(ss, untouched), RTERROR); // freed
    EXPECT_EQ(untouched, made);
}

TEST_F(ArxBaseTest, ChangeID2SSMakesASetOfTheLiveIds)
{
    const AcDbObjectIdArray made = idArray({Line(), Line(), Line()});
    Erase(made[1]);
    ads_name ss;
    ASSERT_EQ(QvFun::cad::ChangeID2SS(idArray({made[0], made[1], AcDbObjectId(), made[2]}), ss), RTNORM);
    AcDbObjectIdArray back;
    ASSERT_EQ(QvFun::cad::ChangeSS2ID(ss, back), RTNORM);
    EXPECT_EQ(back, idArray({made[0], made[2]}));
    EXPECT_EQ(acedSSFree(ss), RTNORM);
}

TEST_F(ArxBaseTest, HandlesReadAsUpperCaseHexadecimal)
{
    const AcDbObjectId id = Line();
    AcDbHandle handle;
    ASSERT_EQ(QvFun::cad::Id2Handle(id, handle), 1);
    EXPECT_EQ(handle, id.handle());
    EXPECT_EQ(QvFun::cad::Handle2Str(AcDbHandle(0x2a)), L"2A");
    EXPECT_EQ(QvFun::cad::Handle2Str(AcDbHandle(0xfffffffffULL)), L"FFFFFFFFF");
    EXPECT_EQ(QvFun::cad::Handle2Str(AcDbHandle()), L"0");
    AcDbHandle untouched(7);
    EXPECT_EQ(QvFun::cad::Id2Handle(AcDbObjectId(), untouched), 0);
    EXPECT_EQ(untouched, AcDbHandle(7));
}

TEST_F(ArxBaseTest, AllSelectFindsWhatTheFilterPassesAndFreesItsSet)
{
    MakeLayer(m_db, L"QV_轴网");
    const AcDbObjectId a = Line(L"QV_轴网");
    Line();
    const int open = SelectionSetCount::Open();
    {
        QvFun::cad::ArxDbgSelSet set;
        Chain filter = MakeChain(acutBuildList(8, L"QV_轴网", 0));
        ASSERT_EQ(set.allSelect(filter.get()), QvFun::cad::ArxDbgSelSet::kSelected);
        AcDbObjectIdArray ids;
        set.asArray(ids);
        EXPECT_EQ(ids, idArray({a}));
        EXPECT_EQ(set.length(), 1);
        EXPECT_EQ(set.allSelect(nullptr), QvFun::cad::ArxDbgSelSet::kSelected); // the first set is freed
        EXPECT_EQ(set.length(), 2);
        EXPECT_EQ(SelectionSetCount::Open(), open + 1);
    }
    EXPECT_EQ(SelectionSetCount::Open(), open);

    QvFun::cad::ArxDbgSelSet none;
    Chain nowhere = MakeChain(acutBuildList(8, L"nowhere", 0));
    EXPECT_EQ(none.allSelect(nowhere.get()), QvFun::cad::ArxDbgSelSet::kNone);
    AcDbObjectIdArray ids;
    none.asArray(ids);
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(ArxBaseTest, AnEscapedNameSelectsOnlyItsOwnLayer)
{
    // Layer names may hold the wild-card characters # @ . ~ [ ] -.
    const std::vector<CString> names = {L"QV_轴#网", L"QV_轴1网", L"QV.A", L"QV-A", L"QV~1", L"[QV]", L"@QV"};
    std::vector<AcDbObjectId> lines;
    for (const CString& name : names) {
        MakeLayer(m_db, name);
        lines.push_back(Line(name));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        QvFun::cad::ArxDbgSelSet set;
        Chain filter = MakeChain(acutBuildList(8, QvFun::cad::EscapeFilterName(names[i]).GetString(), 0));
        ASSERT_EQ(set.allSelect(filter.get()), QvFun::cad::ArxDbgSelSet::kSelected) << names[i].GetString();
        AcDbObjectIdArray ids;
        set.asArray(ids);
        EXPECT_EQ(ids, idArray({lines[i]})) << names[i].GetString();
    }
    const CString two = QvFun::cad::EscapeFilterName(names[0]) + L"," + QvFun::cad::EscapeFilterName(names[4]);
    QvFun::cad::ArxDbgSelSet set;
    Chain filter = MakeChain(acutBuildList(8, two.GetString(), 0));
    ASSERT_EQ(set.allSelect(filter.get()), QvFun::cad::ArxDbgSelSet::kSelected);
    AcDbObjectIdArray ids;
    set.asArray(ids);
    EXPECT_EQ(ids, idArray({lines[0], lines[4]}));
}

#include "support/AxisXMLTestRows.h"

#include "grid/AxisXML.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "logicdata/UIFunction.h"

#include <gtest/gtest.h>

using namespace axistest;

TEST(AxisXML, TheBaseRecordAnswersItsDefaults)
{
    CAxisXML base;
    EXPECT_EQ(base.GetRotateAngle(), 0.0f);
    base.SetRotateAngle(12.5f);
    CAxisXML_Line line = straightExample();
    base.LoadFromXML(saved(line));
    CString text = L"untouched";
    base.SaveToXML(text);
    EXPECT_EQ(text, L"untouched");
    EXPECT_EQ(base.GetGridRowCount(CAxisXML::PAGE_XKJ), 0);
    EXPECT_EQ(base.GetGridValueAsFloat(CAxisXML::PAGE_XKJ, 0, L"axisjj"), 0.0f);
    EXPECT_EQ(base.GetGridValueAsString(CAxisXML::PAGE_XKJ, 0, L"axisjj"), L"");
    EXPECT_EQ(base.GetGridValueAsInteger(CAxisXML::PAGE_XKJ, 0, L"num"), 0);
    EXPECT_EQ(base.GetMinLength(CAxisXML::PAGE_XKJ), 0.0);
    EXPECT_EQ(base.TypeOf(), 2);
    EXPECT_EQ(base.GetRotateAngle(), 12.5f);

    CAxisXML copy(base);
    EXPECT_EQ(copy.GetRotateAngle(), 12.5f);
    base.Reset();
    EXPECT_EQ(base.GetRotateAngle(), 0.0f);
    copy = base;
    EXPECT_EQ(copy.GetRotateAngle(), 0.0f);
}

TEST(AxisXML, KindsAnswerTheirTypeThroughTheBase)
{
    CAxisXML_Line line;
    CAxisXML_Arc arc;
    CAxisXML* kinds[] = {&line, &arc};
    EXPECT_EQ(kinds[0]->TypeOf(), 0);
    EXPECT_EQ(kinds[1]->TypeOf(), 1);
}

TEST(AxisXML, GetTypeOfTakesTheFirstAxisTypeRow)
{
    CAxisXML_Line line;
    CAxisXML_Arc arc;
    const struct {
        CString text;
        int kind;
    } cases[] = {
        {L"", 0},
        {L"<not a definition", 0},
        {saved(line), 0},
        {saved(arc), 1},
        {definitionText({{L"axistype", L"1"}, {L"AxisType", L"0"}}), 1},
        {definitionText({{L"RotateAngle", L"1"}, {L"AXISTYPE", L" 1.9"}}), 1},
        {definitionText({{L"RotateAngle", L"1"}}), 0},
        {definitionText({{L"AxisType", L"arc"}}), 0},
        {definitionText({{L"AxisType", L"7"}}), 7},
    };
    const CAxisXML probe;
    for (const auto& c : cases)
        EXPECT_EQ(probe.GetTypeOf(c.text), c.kind) << c.text.ToUtf8();
}

TEST(AxisXML, ReadingTheOtherKindsTextChangesOnlyTheSharedSettings)
{
    CAxisXML_Arc arcSource = arcExample();
    arcSource.SetOriginAt(3);
    arcSource.SetAutoZH(6);
    CAxisXML_Line line = straightExample();
    line.LoadFromXML(saved(arcSource));

    CAxisXML_Line expectedLine = straightExample();
    expectedLine.SetRotateAngle(30.0f);
    expectedLine.SetOriginAt(3);
    expectedLine.SetAutoZH(6);
    EXPECT_EQ(saved(line), saved(expectedLine));

    CAxisXML_Line lineSource = straightExample();
    lineSource.SetOriginAt(2);
    lineSource.SetAutoZH(4);
    CAxisXML_Arc arc = arcExample();
    arc.LoadFromXML(saved(lineSource));

    CAxisXML_Arc expectedArc = arcExample();
    expectedArc.SetRotateAngle(15.0f);
    expectedArc.SetOriginAt(2);
    expectedArc.SetAutoZH(4);
    EXPECT_EQ(saved(arc), saved(expectedArc));
}

TEST(AxisXML, RowsOfUnknownNamesAreSkipped)
{
    const CString plain = definitionText({{L"AxisType", L"0"}, {L"AxisAngle", L"60"}, {L"OriginAt", L"2"}});
    const CString extra = definitionText(
        {{L"AxisType", L"0"}, {L"Colour", L"red"}, {L"AxisAngle", L"60"}, {L"", L"3"}, {L"OriginAt", L"2"}});
    CAxisXML_Line a;
    CAxisXML_Line b;
    a.LoadFromXML(plain);
    b.LoadFromXML(extra);
    EXPECT_EQ(saved(a), saved(b));
    EXPECT_EQ(b.GetAxisAngle(), 60.0f);
}

TEST(AxisXML, LoadersMatchNamesInAnyCaseAndLetTheLaterRowWin)
{
    CAxisXML_Line line;
    line.LoadFromXML(definitionText({{L"ROTATEANGLE", L"10"}, {L"rotateangle", L"20.5"}, {L"AxisType", L"1"}}));
    EXPECT_EQ(line.GetRotateAngle(), 20.5f);
    EXPECT_EQ(line.TypeOf(), 0);

    CAxisXML_Arc arc;
    arc.LoadFromXML(definitionText({{L"jsbzat", L"1"}, {L"MINRADIUS", L"2500.5"}, {L"JSBZAt", L"0"}}));
    EXPECT_EQ(arc.GetJSBZAt(), 0);
    EXPECT_EQ(arc.GetMinRadius(), 2500.5f);
}

TEST(AxisXML, MissingRowsKeepTheRecordsValues)
{
    CAxisXML_Line line = straightExample();
    line.SetOriginAt(3);
    const CString before = saved(line);
    line.LoadFromXML(L"");
    line.LoadFromXML(L"<DataSet><Row name=\"OriginAt\" value1=\"1\"");
    EXPECT_EQ(saved(line), before);

    line.LoadFromXML(definitionText({{L"AutoZH", L"4"}}));
    EXPECT_EQ(line.GetAutoZH(), 4);
    EXPECT_EQ(line.GetOriginAt(), 3);
    EXPECT_EQ(line.GetGridRowCount(CAxisXML::PAGE_XKJ), 4);
}

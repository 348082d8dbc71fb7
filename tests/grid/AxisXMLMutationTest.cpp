// Damaged definition texts: seeded random edits of saved definitions. Loading
// them never fails, and whatever a record makes of one it saves and reloads
// unchanged.

#include "support/AxisXMLTestRows.h"

#include "grid/AxisXML.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "hooks/CommandLine.h"
#include "logicdata/UIFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

using namespace axistest;

namespace {

const wchar_t kPieces[] = L"<>/=\"'&;# \t\r\n0123456789.-eE轴";

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    std::wstring mutate(std::wstring text)
    {
        const int edits = pick(1, 4);
        for (int i = 0; i < edits && !text.empty(); ++i)
            edit(text);
        return text;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    std::size_t at(const std::wstring& text)
    {
        return static_cast<std::size_t>(pick(0, static_cast<int>(text.size()) - 1));
    }
    wchar_t piece() { return kPieces[pick(0, static_cast<int>(std::size(kPieces)) - 2)]; }

    void edit(std::wstring& text)
    {
        const std::size_t pos = at(text);
        const std::size_t length = static_cast<std::size_t>(pick(1, 40));
        switch (pick(0, 5)) {
        case 0:
            text.erase(pos, length);
            break;
        case 1:
            text.insert(pos, 1, piece());
            break;
        case 2:
            text[pos] = piece();
            break;
        case 3:
            text.resize(pos);
            break;
        case 4:
            text.insert(pos, text.substr(at(text), length));
            break;
        default:
            std::swap(text[pos], text[at(text)]);
        }
    }

    std::mt19937 m_random;
};

// Everything a caller may ask of a loaded record.
void askLine(CAxisXML_Line& grid)
{
    for (int p = 0; p < 4; ++p) {
        const auto page = static_cast<CAxisXML::PAGE>(p);
        for (int row = 0; row < grid.GetGridRowCount(page); ++row) {
            grid.GetGridValueAsInteger(page, row, L"num");
            grid.GetGridValueAsFloat(page, row, L"axisjj");
            grid.GetGridValueAsString(page, row, L"qsaxis");
        }
        grid.GetLengthOfJSOrKJ(page);
        grid.GetMinLength(page);
        CString first;
        CString last;
        grid.GetAxisNumofKJOrJS(page, first, last);
    }
    grid.GetMaxLengthOfKJ();
    grid.GetMaxLengthOfJS();
}

void askArc(CAxisXML_Arc& grid)
{
    for (auto page : {CAxisXML::PAGE_YXJ, CAxisXML::PAGE_RADIUSJS}) {
        for (int row = 0; row < grid.GetGridRowCount(page); ++row) {
            grid.GetGridValueAsInteger(page, row, L"num");
            grid.GetGridValueAsFloat(page, row, L"radiusjs");
            grid.GetGridValueAsString(page, row, L"zzaxis");
        }
        grid.GetMinLength(page);
    }
    grid.GetMaxLengthOfYXJ();
    grid.GetMaxLengthOfJS();
}

template <class Definition>
void checkStable(Definition& loaded, const std::wstring& mutant)
{
    const CString once = saved(loaded);
    Definition again;
    again.LoadFromXML(once);
    ASSERT_EQ(saved(again), once) << CString(mutant).ToUtf8();
}

} // namespace

TEST(AxisXMLMutation, DamagedDefinitionsLoadWithoutHarmAndSaveStably)
{
    CAxisXML_Line straight = straightExample();
    CAxisXML_Arc arc = arcExample();
    CAxisXML_Line absurd;
    absurd.SetXKJXML(pageText({{L"3000", L"2000000000", L"1", L"2"}, {L"1e39", L"-5", L"2", L"3"}}));
    // Settings beyond the float range load as 0, so that they save stably.
    const CString outOfRange = definitionText(
        {{L"AxisAngle", L"1e39"}, {L"RotateAngle", L"-1e39"}, {L"MinRadius", L"1e39"}, {L"AxisType", L"1"}});
    const std::wstring sources[] = {saved(straight).str(), saved(arc).str(), saved(absurd).str(),
                                    straight.GetXKJXML().str(), outOfRange.str()};
    CommandLine::SetEcho(false);
    Mutator mutator(20180209u);
    for (const std::wstring& source : sources) {
        CAxisXML_Line sourceLine;
        sourceLine.LoadFromXML(source);
        checkStable(sourceLine, source);
        CAxisXML_Arc sourceArc;
        sourceArc.LoadFromXML(source);
        checkStable(sourceArc, source);
        for (int i = 0; i < 300; ++i) {
            const std::wstring mutant = mutator.mutate(source);
            CAxisXML().GetTypeOf(mutant);

            CAxisXML_Line line;
            line.LoadFromXML(mutant);
            askLine(line);
            checkStable(line, mutant);

            CAxisXML_Arc arcLoaded;
            arcLoaded.LoadFromXML(mutant);
            askArc(arcLoaded);
            checkStable(arcLoaded, mutant);

            CAxisXML::CDataSet_AxisXML doc;
            doc.InitFieldStr();
            if (doc.LoadDataSetXMLBuf(mutant, 0) == 0) {
                ASSERT_EQ(doc.GetRowCount(), 0);
            }
            MessageBoxLog::Clear();
            CommandLine::Clear();
        }
    }
}

TEST(AxisXMLMutation, AMalformedDefinitionLoadsNothingAtAll)
{
    // Cut inside the last page row: the definition is no document, so not
    // even its complete leading rows are read.
    CAxisXML_Line source = straightExample();
    const std::wstring text = saved(source).str();
    const std::wstring cut = text.substr(0, text.rfind(L"description=\"右进深xml\""));
    CAxisXML_Line grid;
    grid.LoadFromXML(cut);
    EXPECT_EQ(saved(grid), saved(*std::make_unique<CAxisXML_Line>()));
    EXPECT_EQ(CAxisXML().GetTypeOf(definitionText({{L"AxisType", L"1"}}).Left(30)), CAxisXML::AXISTYPE_LINE);
}

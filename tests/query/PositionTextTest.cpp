// How positions are written, combined and read back.

#include "PositionTestFixture.h"

#include "support/ScratchDir.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace positiontest;

namespace {

std::vector<CString> split(const Position& p, const CString& text, int& answer, bool ranges)
{
    CStringArray pieces;
    answer = ranges ? p.SplitPosition(text, pieces) : p.SplitPosition_New(text, pieces);
    return texts(pieces);
}

struct SplitCase {
    const wchar_t* text;
    int answer;
    std::vector<CString> pieces;
};

void expectSplits(const Position& p, const std::vector<SplitCase>& cases, bool ranges)
{
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        int answer = -1;
        EXPECT_EQ(c.pieces, split(p, c.text, answer, ranges));
        EXPECT_EQ(c.answer, answer);
    }
}

TEST(PositionText, NumbersAndBrackets)
{
    Position p;
    EXPECT_EQ(1, p.IsComplexAxisNum(L"1/A"));
    EXPECT_EQ(1, p.IsComplexAxisNum(L"-1"));
    EXPECT_EQ(0, p.IsComplexAxisNum(L"1A"));
    EXPECT_EQ(CString(L"(1/A)"), p.FormatAxisNum(L"1/A"));
    EXPECT_EQ(CString(L"(2-1)"), p.FormatAxisNum(L"2-1"));
    EXPECT_EQ(CString(L" B"), p.FormatAxisNum(L" B"));
    EXPECT_EQ(CString(L"(1~2,A~B)"), p.AddBracket(L" 1~2,A~B\t"));
    EXPECT_EQ(CString(), p.AddBracket(L"   "));
    EXPECT_EQ(CString(L"(,)"), p.AddBracket(L","));
}

TEST(PositionText, SplitPositionNew)
{
    expectSplits(Position(),
                 {
                     {L"(1~2,A~B)", 1, texts({L"1", L"2", L"A", L"B"})},
                     {L"3外,B", 1, texts({L"3外", L"3外", L"B", L"B"})},
                     {L"1~2", 1, texts({L"1", L"2", L"", L""})},
                     {L"  (1~2,A~B) ", 1, texts({L"1", L"2", L"A", L"B"})},
                     {L"(1/A)~2,B", 1, texts({L"(1/A)", L"2", L"B", L"B"})}, // the first "(" closes early
                     {L"((1/A)~2,B)", 1, texts({L"(1/A)", L"2", L"B", L"B"})},
                     {L"1~2~3,A,B", 1, texts({L"1", L"2", L"A", L"A"})},
                     {L",A~B", 1, texts({L"", L"", L"A", L"B"})},
                     {L"12", 0, {}},
                     {L" 12 ", 0, {}},
                     {L"", 0, {}},
                 },
                 false);
}

TEST(PositionText, SplitPositionReadsRangesJoinedByMinus)
{
    ScratchDir scratch;
    const CString log = scratch.file(L"split.log");
    Position p;
    const std::vector<SplitCase> cases = {
        {L"1-2,A-B", 1, texts({L"1", L"2", L"A", L"B"})},
        {L"(1/A)-2,B", 1, texts({L"(1/A)", L"2", L"B", L"B"})},
        {L"1~2,A~B", 1, texts({L"1~2", L"1~2", L"A~B", L"A~B"})},
        {L"(1/A)外-3外,B", 1, texts({L"(1/A)外", L"3外", L"B", L"B"})},
        {L"1-2", 0, {}},
    };
    int answer = -1;
    split(p, L"1-2", answer, true);
    EXPECT_FALSE(std::ifstream(log.ToUtf8()).good()) << "no log file unless one is set";
    CAxisPosition::SetSplitLogFile(log);
    expectSplits(p, cases, true);
    CAxisPosition::SetSplitLogFile(CString());
    std::ifstream in(log.ToUtf8(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ("1-2\r\n", content.str());
}

// Python's re has atomic groups: it reads the original pattern.
TEST(PositionText, SplitPositionAgreesWithPythonOnTheOriginalPattern)
{
    const wchar_t* samples[] = {L"1-2,A-B",         L"(1/A)-2,B", L"1~2,A~B", L"(1/A)外-3外,B", L"1-2",
                                L"(1-2)-(3/4)外,A", L"1--2,A",    L"(1/A,B",  L"1,2,3",         L",",
                                L"A外-B外,1-2",     L"(A-)-1,B",  L"外,外"};
    ScratchDir scratch;
    const CString input = scratch.file(L"samples.txt");
    {
        std::ofstream out(input.ToUtf8(), std::ios::binary);
        for (const wchar_t* s : samples)
            out << CString(s).ToUtf8() << "\n";
    }
    const std::string script =
        "import re,sys\n"
        "p=r'([^\\)\\(-/]+|\\([^\\)\\(-/]+[-/]+[^\\)\\(-/]+\\)(?>外)?)(?>-([^\\)\\(-/]+|\\([^\\)\\(-/]+[-/]+"
        "[^\\)\\(-/]+\\)(?>外)?))?'\n"
        "for t in open(sys.argv[1],encoding='utf-8').read().split('\\n')[:-1]:\n"
        "  m=re.fullmatch(p+','+p,t)\n"
        "  print('|'.join(g or '' for g in m.groups()) if m else 'NO')\n";
    const CString scriptPath = scratch.file(L"oracle.py");
    std::ofstream(scriptPath.ToUtf8(), std::ios::binary) << script;
    const std::string command = "/usr/bin/python3 " + scriptPath.ToUtf8() + " " + input.ToUtf8();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    ASSERT_EQ(0, pclose(pipe));
    std::istringstream lines(output);
    Position p;
    for (const wchar_t* s : samples) {
        SCOPED_TRACE(CString(s).ToUtf8());
        std::string expected;
        ASSERT_TRUE(std::getline(lines, expected));
        CStringArray pieces;
        const int answer = p.SplitPosition(s, pieces);
        if (expected == "NO") {
            EXPECT_EQ(0, answer);
            continue;
        }
        ASSERT_EQ(1, answer);
        // The oracle prints the raw groups; the split fills the empty second ones.
        std::vector<std::string> groups;
        std::istringstream fields(expected + "|");
        for (std::string g; std::getline(fields, g, '|');)
            groups.push_back(g);
        ASSERT_EQ(4u, groups.size());
        EXPECT_EQ(groups[0], pieces[0].ToUtf8());
        EXPECT_EQ(groups[1].empty() ? groups[0] : groups[1], pieces[1].ToUtf8());
        EXPECT_EQ(groups[2], pieces[2].ToUtf8());
        EXPECT_EQ(groups[3].empty() ? groups[2] : groups[3], pieces[3].ToUtf8());
    }
}

TEST(PositionText, CombinePosKeepsTheWidestRange)
{
    Position p;
    using Info = CAxisPosition::PosInfo;
    struct Case {
        std::vector<Info> positions;
        std::vector<const wchar_t*> texts;
        int answer;
        const wchar_t* text;
        Info info;
    } cases[] = {
        {{{0, 1, 0, 1}, {1, 2, 1, 2}}, {L"(1~2,A~B)", L"(2~3,B~C)"}, 1, L"(1~3,A~C)", {0, 2, 0, 2}},
        {{{2, 999999, 0, 1}, {0, 1, 0, 1}}, {L"(3外,A~B)", L"(1~2,A~B)"}, 1, L"(1~3外,A~B)", {0, 999999, 0, 1}},
        {{{0, 1, 0, 1}, {0, 1, 0, 1}}, {L"(1~2,A~B)", L""}, 1, L"(1~2,A~B)", {0, 1, 0, 1}},
        {{{0, 1, 0, 1}, {1, 1, 0, 1}}, {L"", L"x"}, 1, L"", {-1, -1, -1, -1}}, // nothing splits
        {{{0, 1, 0, 1}}, {L"1~2"}, 1, L"", {0, 1, -1, -1}},                    // no second direction
        // A part without a text in a direction takes no part in it.
        {{{0, 1, 0, 1}, {-1, 1, -1, -1}}, {L"(1~2,A~B)", L"(1外~2,)"}, 1, L"(1外~2,A~B)", {-1, 1, 0, 1}},
        {{{-1, -1, -1, -1}, {0, 1, 0, 1}}, {L"(,)", L"(1~2,A~B)"}, 1, L"(1~2,A~B)", {0, 1, 0, 1}},
        {{}, {}, 1, L"", {-1, -1, -1, -1}},
        {{{0, 1, 0, 1}, {1, 2, 1, 2}}, {L"(1~2,A~B)"}, 0, L"untouched", {7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.empty() ? "none" : CString(c.texts[0]).ToUtf8());
        CArray<Info> positions;
        for (const Info& i : c.positions)
            positions.Add(i);
        CStringArray list;
        for (const wchar_t* t : c.texts)
            list.Add(t);
        Info info{7, 7, 7, 7};
        CString text = L"untouched";
        EXPECT_EQ(c.answer, p.CombinePos(positions, list, info, text));
        EXPECT_EQ(CString(c.text), text);
        expectInfo(info, c.info.nMin1, c.info.nMax1, c.info.nMin2, c.info.nMax2);
    }
}

} // namespace

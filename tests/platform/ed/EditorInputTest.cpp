/*
 * Plays typed texts, points, picks, Enters and cancels into the aced input calls and checks the
 * statuses, results and messages that come out. Answers go into InputQueue first; a call then
 * takes them in order, refusing unsuitable ones with a message in the CommandLine transcript until
 * one fits or the queue runs dry, which cancels the call. Queue, last point, transcript and
 * acedInitGet options are shared state, so the fixture resets them before its tests. Options have
 * to be set right before the call they are meant for, because that call uses them up. Keyword
 * matching is also tested directly on KeywordList, without the queue.
 */
#include "arx/ed/AcEdInput.h"
#include "arx/ed/KeywordList.h"
#include "arx/ge/AcGe.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class EditorInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        InputQueue::Clear();
        InputQueue::SetLastPoint(AcGePoint3d::kOrigin);
        // Options wait for the next input call, so any left unused by an earlier test would change
        // the first call of this one.
        acedInitGet(0, nullptr);
        CommandLine::Clear();
    }
    void TearDown() override { InputQueue::Clear(); }

    static void Queue(std::initializer_list<const wchar_t*> typed)
    {
        for (const wchar_t* text : typed)
            InputQueue::QueueText(text);
    }

    // Counts how often the message stands in the transcript since the last CommandLine::Clear.
    // Find gives a negative index when nothing more is found, and restarting at at + 1 keeps the
    // same hit from being counted twice.
    static int Refusals(const wchar_t* message)
    {
        const CString& log = CommandLine::Transcript();
        int count = 0;
        for (int at = log.Find(message); at >= 0; at = log.Find(message, at + 1))
            ++count;
        return count;
    }
};

void expectPoint(const ads_point p, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(p[0], x);
    EXPECT_DOUBLE_EQ(p[1], y);
    EXPECT_DOUBLE_EQ(p[2], z);
}

} // namespace

TEST_F(EditorInput, ReadsTypedPointsAsTheHostDoes)
{
    struct Case {
        const wchar_t* typed;
        double x, y, z;
    };
    // All cases start from the last point (10,20,0). A leading @ makes the answer relative to it:
    // @1,1 gives 11,21, @ alone gives the point itself, and @10<180 goes ten units left to 0,20.
    // Without @, 100<90 is measured from the origin and gives 0,100.
    const std::vector<Case> cases = {
        {L"1,2", 1, 2, 0}, {L"1.5,-2,3", 1.5, -2, 3}, {L" 7 , 8 ", 7, 8, 0},  {L"@1,1", 11, 21, 0},
        {L"@", 10, 20, 0}, {L"100<90", 0, 100, 0},    {L"@10<180", 0, 20, 0}, {L"+1,.5", 1, 0.5, 0},
    };
    for (const Case& c : cases) {
        // An accepted point becomes the last point, so it has to be set anew for each case or the
        // @ answers would build on the previous one.
        InputQueue::SetLastPoint(AcGePoint3d(10, 20, 0));
        InputQueue::QueueText(c.typed);
        ads_point p;
        ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM) << c.typed;
        // Polar answers go through sine and cosine, and the cosine of 90 degrees does not come out
        // as an exact zero, hence a tolerance here.
        EXPECT_NEAR(p[0], c.x, 1e-9) << c.typed;
        EXPECT_NEAR(p[1], c.y, 1e-9) << c.typed;
        EXPECT_NEAR(p[2], c.z, 1e-9) << c.typed;
    }
}

TEST_F(EditorInput, PointCallsTakeQueuedPointsAndPicksAndSetTheLastPoint)
{
    const ads_name someEntity = {7, 0};
    InputQueue::QueuePoint(AcGePoint3d(0.1, 0.2, 0.3));
    InputQueue::QueuePick(someEntity, AcGePoint3d(4, 5, 6));
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    expectPoint(p, 0.1, 0.2, 0.3);
    const ads_point base = {0, 0, 0};
    ASSERT_EQ(acedGetCorner(base, L"", p), RTNORM);
    expectPoint(p, 4, 5, 6);
    // The corner call came second, so its point has replaced 0.1,0.2,0.3 as the last point.
    EXPECT_TRUE(InputQueue::LastPoint().isEqualTo(AcGePoint3d(4, 5, 6)));
}

TEST_F(EditorInput, WrongAnswersAreRefusedAndTheNextIsTaken)
{
    // Four malformed points come first: a word, four coordinates, an empty coordinate in the
    // middle, and nan, which a lenient number parser would accept.
    Queue({L"abc", L"1,2,3,4", L"1,,2", L"nan,1", L"5,6"});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM);
    expectPoint(p, 5, 6, 0);
    EXPECT_EQ(Refusals(L"Point or option keyword required."), 4);
    EXPECT_EQ(InputQueue::Pending(), 0);
}

TEST_F(EditorInput, NothingQueuedCancelsAndNothingWaits)
{
    // The nines are markers: a cancelled call must leave the caller's variable as it was, and the
    // same goes for n below.
    ads_point p = {9, 9, 9};
    EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTCAN);
    expectPoint(p, 9, 9, 9);
    int n = 3;
    EXPECT_EQ(acedGetInt(L"", &n), RTCAN);
    EXPECT_EQ(n, 3);

    // A run of refused answers ends in a cancel once the queue is empty.
    Queue({L"x", L"y", L"z"});
    EXPECT_EQ(acedGetReal(L"", nullptr), RTCAN);

    InputQueue::QueueCancel();
    InputQueue::QueueText(L"1,1");
    EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTCAN);
    // A queued cancel ends only the call that takes it. The text behind it stays for the next
    // call.
    EXPECT_EQ(InputQueue::Pending(), 1);
}

TEST_F(EditorInput, EnterAnswersNoneUnlessNullInputIsRefused)
{
    ads_point p;
    InputQueue::QueueEnter();
    EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTNONE);

    acedInitGet(RSG_NONULL, nullptr);
    // An empty text counts as Enter. Under RSG_NONULL it is refused with the same message as a
    // wrong answer, and the 3 is read instead.
    Queue({L"", L"3"});
    int n = 0;
    EXPECT_EQ(acedGetInt(L"", &n), RTNORM);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Refusals(L"Requires an integer value."), 1);
}

TEST_F(EditorInput, KeywordsAnswerRtKwordAndApplyToTheNextCallOnly)
{
    // The capitals mark the abbreviation: a, in either case, stands for Arc, and x would stand for
    // eXit.
    acedInitGet(0, L"Line Arc eXit");
    InputQueue::QueueText(L"a");
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\n[Line/Arc/eXit]: ", p), RTKWORD);
    wchar_t keyword[kAcEdInputMax];
    // RTKWORD only says that a keyword was given. Its full spelling, not the typed abbreviation,
    // is fetched with acedGetInput.
    ASSERT_EQ(acedGetInput(keyword), RTNORM);
    EXPECT_STREQ(keyword, L"Arc");

    // The keywords are gone: the same answer is refused now.
    Queue({L"a", L"1,1"});
    EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    // The last call was answered with a point, so there is no keyword to fetch.
    EXPECT_EQ(acedGetInput(keyword), RTERROR);

    // Arbitrary input under RSG_OTHER is a keyword of its own.
    acedInitGet(RSG_OTHER, nullptr);
    InputQueue::QueueText(L"hello");
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTKWORD);
    ASSERT_EQ(acedGetInput(keyword), RTNORM);
    EXPECT_STREQ(keyword, L"hello");
}

TEST(KeywordListTest, NamesAKeywordBySpellingOrAbbreviation)
{
    struct Case {
        const wchar_t* list;
        const wchar_t* typed;
        const wchar_t* expected; // empty: no keyword
    };
    // A typed word matches if it is the whole keyword or starts at the capitals, covers them all
    // and goes no further than the spelling: lt and LTY name LType, while l is too short and
    // ltypes too long. For eXit, x matches but ex does not. In LTYPE,LT the part after the comma
    // is the abbreviation. A keyword without capitals needs its whole spelling. Names before the
    // lone _ are local and pair by position with the global ones after it, so 否 gives No; a typed
    // leading _ asks for the global name.
    const std::vector<Case> cases = {
        {L"LType Width", L"lt", L"LType"},
        {L"LType Width", L"LTY", L"LType"},
        {L"LType Width", L"ltypes", L""},
        {L"LType Width", L"l", L""},
        {L"LType Width", L"w", L"Width"},
        {L"eXit", L"x", L"eXit"},
        {L"eXit", L"EXIT", L"eXit"},
        {L"eXit", L"ex", L""},
        {L"LTYPE,LT", L"lty", L"LTYPE"},
        {L"LTYPE,LT", L"l", L""},
        {L"width", L"w", L""},
        {L"width", L"WIDTH", L"width"},
        {L"是 否 _ Yes No", L"否", L"No"},
        {L"是 否 _ Yes No", L"_yes", L"Yes"},
        {L"是 否 _ Yes No", L"_", L""},
        {L"Pi Two-pi", L"t", L"Two-pi"},
        {L"", L"anything", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeywordList(c.list).Match(c.typed), c.expected) << c.list << " / " << c.typed;
}

TEST_F(EditorInput, GetKwordAnswersTheGlobalNameOrNoneOnEnter)
{
    wchar_t result[kAcEdInputMax] = L"old";
    acedInitGet(0, L"Yes No");
    InputQueue::QueueEnter();
    EXPECT_EQ(acedGetKword(L"", result), RTNONE);

    acedInitGet(RSG_NONULL, L"Yes No");
    // Enter and maybe are refused with the same message, which makes two refusals before n is
    // taken as No.
    Queue({L"", L"maybe", L"n"});
    ASSERT_EQ(acedGetKword(L"", result), RTNORM);
    EXPECT_STREQ(result, L"No");
    EXPECT_EQ(Refusals(L"Invalid option keyword."), 2);

    // Arbitrary input under RSG_OTHER is the answer itself.
    acedInitGet(RSG_OTHER, L"Yes No");
    InputQueue::QueueText(L"轴网");
    ASSERT_EQ(acedGetKword(L"", result), RTNORM);
    EXPECT_STREQ(result, L"轴网");
}

TEST_F(EditorInput, IntegersKeepTheHostsRangeAndSignOptions)
{
    struct Case {
        int flags;
        const wchar_t* refused;
        const wchar_t* message;
    };
    // 1e3 is refused although its value is whole, because an exponent is not integer notation.
    // 40000 is an integer outside 16 bits and gets the range message, but the twenty-digit number,
    // too big even for 64 bits, is reported as no integer at all.
    const std::vector<Case> cases = {
        {0, L"2.5", L"Requires an integer value."},
        {0, L"1e3", L"Requires an integer value."},
        {0, L"40000", L"Requires an integer between -32768 and 32767."},
        {0, L"99999999999999999999", L"Requires an integer value."},
        {RSG_NONEG, L"-3", L"Value must be positive."},
        {RSG_NOZERO, L"0", L"Value must be nonzero."},
        {RSG_NOZERO | RSG_NONEG, L"-1", L"Value must be positive and nonzero."},
    };
    for (const Case& c : cases) {
        // Several cases share a message, so the transcript is emptied to make the count of one
        // hold for each case alone.
        CommandLine::Clear();
        acedInitGet(c.flags, nullptr);
        Queue({c.refused, L"7"});
        int n = 0;
        ASSERT_EQ(acedGetInt(L"", &n), RTNORM) << c.refused;
        EXPECT_EQ(n, 7);
        EXPECT_EQ(Refusals(c.message), 1) << c.refused;
    }
    // The lower limit itself is accepted. It also shows that RSG_NONEG from the last case is no
    // longer in force.
    Queue({L"-32768"});
    int n = 0;
    EXPECT_EQ(acedGetInt(L"", &n), RTNORM);
    EXPECT_EQ(n, -32768);
}

TEST_F(EditorInput, RealsAreDecimalNumbersOnly)
{
    // The first four are refused: nan, inf and hexadecimal are not decimal numbers, and 1,2 is a
    // point. The empty text then ends the first call with RTNONE, leaving -1.5e3 for the second.
    Queue({L"nan", L"inf", L"0x10", L"1,2", L"", L"-1.5e3"});
    InputQueue::QueuePoint(AcGePoint3d(1, 1, 0));
    double value = 0.0;
    ASSERT_EQ(acedGetReal(L"", &value), RTNONE); // the Enter after four refusals
    ASSERT_EQ(acedGetReal(L"", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, -1500.0);
    // A point is no number: refused, and nothing else is queued.
    EXPECT_EQ(acedGetReal(L"", &value), RTCAN);
    // Four from the first call and one for the queued point.
    EXPECT_EQ(Refusals(L"Requires numeric value."), 5);
}

TEST_F(EditorInput, DistancesAreTypedOrMeasured)
{
    const ads_point origin = {0, 0, 0};
    double d = 0.0;
    InputQueue::QueueText(L"250");
    ASSERT_EQ(acedGetDist(nullptr, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 250.0);

    // With a base point, a typed point answers with its distance from the base: the square root of
    // 9 + 16 + 144 is 13.
    InputQueue::QueueText(L"3,4,12");
    ASSERT_EQ(acedGetDist(origin, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 13.0);

    // RSG_2D leaves z out of the measurement, so the same point is now 5 away instead of 13.
    acedInitGet(RSG_2D, nullptr);
    InputQueue::QueueText(L"3,4,12");
    ASSERT_EQ(acedGetDist(origin, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 5.0);

    // Without a base point the first point asks for a second one.
    Queue({L"1,1", L"word", L"4,5"});
    // The word is refused at the second prompt without losing the first point: from 1,1 to 4,5 is
    // 3 across and 4 up, so 5.
    ASSERT_EQ(acedGetDist(nullptr, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 5.0);
    EXPECT_NE(CommandLine::Transcript().Find(L"Specify second point: "), -1);

    // One point alone is not a distance, so running out of answers at the second prompt cancels
    // the whole call.
    InputQueue::QueueText(L"1,1");
    EXPECT_EQ(acedGetDist(nullptr, L"", &d), RTCAN);
}

TEST_F(EditorInput, PointsAndDistancesThatOverflowAreRefusedAsABeyondRangeNumberIs)
{
    // Each is refused and the next answer, 1,1, taken.
    const struct {
        const wchar_t* typed;
        AcGePoint3d last;
    } points[] = {
        {L"1e309,0", AcGePoint3d::kOrigin},
        {L"@1e308,1e308", AcGePoint3d(1e308, 1e308, 0)},
        {L"@0,0,-1e308", AcGePoint3d(0, 0, -1e308)},
        {L"@1e308<45", AcGePoint3d(1.5e308, 1.5e308, 0)},
    };
    // The largest double is about 1.8e308. 1e309 is past it as typed; the others are finite as
    // typed and overflow only when added to the last point, for example 1e308 + 1e308, or for the
    // polar one 1.5e308 + 0.7e308. The third overflows in z alone, so checking x and y is not
    // enough.
    for (const auto& c : points) {
        CommandLine::Clear();
        InputQueue::SetLastPoint(c.last);
        Queue({c.typed, L"1,1"});
        ads_point p;
        ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM) << CString(c.typed).ToUtf8();
        expectPoint(p, 1, 1, 0);
        EXPECT_EQ(Refusals(L"Point or option keyword required."), 1) << CString(c.typed).ToUtf8();
    }

    // A radius given as a point, or two points, too far apart for a distance.
    const ads_point origin = {0, 0, 0};
    // Seen from here the x difference alone is 2e308, which no double can hold.
    const ads_point far = {-1e308, 0, 0};
    double d = 0.0;
    for (const ads_point* base : {&origin, &far}) {
        CommandLine::Clear();
        Queue({L"1e308,1e308", L"5"});
        ASSERT_EQ(acedGetDist(*base, L"", &d), RTNORM);
        EXPECT_DOUBLE_EQ(d, 5.0);
        EXPECT_EQ(Refusals(L"Requires numeric distance or two points."), 1);
    }
    CommandLine::Clear();
    // Both points are valid by themselves but lie 2e308 apart. The pair is refused once, and the
    // call then accepts a plain number again.
    Queue({L"-1e308,0", L"1e308,0", L"7"});
    ASSERT_EQ(acedGetDist(nullptr, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 7.0);
    EXPECT_EQ(Refusals(L"Requires numeric distance or two points."), 1);
}

TEST_F(EditorInput, AnglesAreTypedInDegreesAndAnsweredInRadians)
{
    struct Case {
        const wchar_t* typed;
        bool withBase;
        double radians;
    };
    // Answers are brought into the range from 0 up to a full turn: -90 becomes 270 degrees and 450
    // becomes 90. With a base, a typed point gives the direction from the base to it, so 0,-1 is
    // 270 degrees too.
    const std::vector<Case> cases = {
        {L"90", false, kPi / 2},      {L"-90", false, 3 * kPi / 2}, {L"450", false, kPi / 2},
        {L"0,-1", true, 3 * kPi / 2}, {L"-1,0", true, kPi},         {L"0", false, 0.0},
    };
    const ads_point origin = {0, 0, 0};
    for (const Case& c : cases) {
        InputQueue::QueueText(c.typed);
        // Starts at a value no angle can have, so the case expecting 0 passes only if the call
        // really writes it.
        double a = -1.0;
        ASSERT_EQ(acedGetAngle(c.withBase ? origin : nullptr, L"", &a), RTNORM) << c.typed;
        EXPECT_NEAR(a, c.radians, 1e-12) << c.typed;
    }
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    // The zero is refused under RSG_NOZERO, but -45 is taken despite RSG_NONEG and turned into 315
    // degrees.
    Queue({L"0", L"-45"});
    double a = 0.0;
    ASSERT_EQ(acedGetOrient(nullptr, L"", &a), RTNORM);
    EXPECT_NEAR(a, 7 * kPi / 4, 1e-12); // negative angles are allowed
}

TEST_F(EditorInput, StringsTakeTheTextAsTypedWithinTheBuffer)
{
    wchar_t text[kAcEdInputMax] = L"old";
    InputQueue::QueueEnter();
    // Enter is a valid empty string here: the status is RTNORM rather than RTNONE, and the old
    // text is overwritten.
    ASSERT_EQ(acedGetString(0, L"", text), RTNORM);
    EXPECT_STREQ(text, L"");

    // A queued point is not text, so the call passes over it and takes the typed answer. The 1 as
    // first argument lets the text keep its space.
    InputQueue::QueuePoint(AcGePoint3d(1, 2, 0));
    InputQueue::QueueText(L"轴网 A,B");
    ASSERT_EQ(acedGetString(1, L"", text), RTNORM);
    EXPECT_STREQ(text, L"轴网 A,B");

    acedInitGet(RSG_NONULL, L"Yes No"); // no effect on texts
    // The Enter is accepted despite RSG_NONULL, and y comes back as typed, not as Yes.
    Queue({L"", L"y"});
    ASSERT_EQ(acedGetString(0, L"", text), RTNORM);
    EXPECT_STREQ(text, L"");
    ASSERT_EQ(acedGetString(0, L"", text), RTNORM);
    EXPECT_STREQ(text, L"y");

    // Room for three characters and the terminator: the longer text is cut to abc and the call
    // still succeeds.
    wchar_t small[4];
    InputQueue::QueueText(L"abcdef");
    ASSERT_EQ(acedGetString(1, L"", small, 4), RTNORM);
    EXPECT_STREQ(small, L"abc");
}

TEST_F(EditorInput, AStringWithoutCronlyEndsAtASpaceAndTheRestIsTheNextAnswer)
{
    wchar_t text[kAcEdInputMax] = L"";
    // With 0 as first argument the string ends at the first space, which is dropped. The rest, A
    // B, goes ahead of next in the queue, and the call with 1 then reads it whole.
    Queue({L"轴网 A B", L"next"});
    ASSERT_EQ(acedGetString(0, L"", text), RTNORM);
    EXPECT_STREQ(text, L"轴网");
    ASSERT_EQ(acedGetString(1, L"", text), RTNORM);
    EXPECT_STREQ(text, L"A B");
    ASSERT_EQ(acedGetString(0, L"", text), RTNORM);
    EXPECT_STREQ(text, L"next");
}

TEST_F(EditorInput, TheSupplierIsAskedOnlyWhenACallTakesAnAnswer)
{
    int supplied = 0;
    // Returning false means there is no answer, which a call treats like an empty queue. Before
    // that, the supplier hands out the texts 1 and 2.
    InputQueue::SetSupplier([&supplied](InputQueue::Answer& answer) {
        if (supplied == 2)
            return false;
        answer.kind = InputQueue::Answer::kText;
        answer.text.Format(L"%d", ++supplied);
        return true;
    });
    InputQueue::QueueText(L"7");
    int value = 0;
    ASSERT_EQ(acedGetInt(L"", &value), RTNORM);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(supplied, 0); // the queue came first
    ASSERT_EQ(acedGetInt(L"", &value), RTNORM);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(supplied, 1);
    ASSERT_EQ(acedGetInt(L"", &value), RTNORM);
    EXPECT_EQ(acedGetInt(L"", &value), RTCAN); // the supplier ran out
    // The lambda refers to the local counter, so it must not stay installed after the test
    // returns.
    InputQueue::SetSupplier(nullptr);
}

TEST_F(EditorInput, PicksAreNoAnswerForNumbersOrTexts)
{
    const ads_name entity = {5, 0};
    InputQueue::QueuePick(entity, AcGePoint3d(1, 1, 0));
    InputQueue::QueueText(L"4");
    int n = 0;
    ASSERT_EQ(acedGetInt(L"", &n), RTNORM);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Refusals(L"Requires an integer value."), 1);
}

namespace {

// The drag callback is a plain function and cannot capture anything, so the points it receives are
// collected in this static list.
std::vector<AcGePoint3d>& dragSamples()
{
    static std::vector<AcGePoint3d> samples;
    return samples;
}

int sample(ads_point pt, ads_matrix)
{
    dragSamples().emplace_back(pt[0], pt[1], pt[2]);
    return RTNORM;
}

int refuse(ads_point, ads_matrix) { return RTERROR; }

} // namespace

TEST_F(EditorInput, DragsTakeTheirDestinationFromTheQueue)
{
    // The list outlives a test run, so it starts from empty here for the counts below to hold.
    dragSamples().clear();
    const ads_name ss = {1, 0};
    ads_point p;
    InputQueue::QueueText(L"100,200");
    ASSERT_EQ(acedDragGen(ss, L"\nDrag: ", 0, sample, p), RTNORM);
    expectPoint(p, 100, 200, 0);
    ASSERT_EQ(dragSamples().size(), 1u);
    EXPECT_TRUE(dragSamples()[0].isEqualTo(AcGePoint3d(100, 200, 0)));

    EXPECT_EQ(acedDragGen(ss, L"", 0, sample, p), RTCAN);
    // Without a destination the drag is cancelled before the callback is called, so no sample is
    // added.
    EXPECT_EQ(dragSamples().size(), 1u);

    InputQueue::QueueText(L"1,1");
    // A destination was there, but the callback's own RTERROR becomes the result of the drag.
    EXPECT_EQ(acedDragGen(ss, L"", 0, refuse, p), RTERROR);
}

TEST_F(EditorInput, PromptsAndAnswersAppearOnTheCommandLine)
{
    InputQueue::QueueText(L"oops");
    InputQueue::QueueText(L"2,3");
    ads_point p;
    acedGetPoint(nullptr, L"\n指定插入点: ", p);
    // Typed answers are echoed after the prompt. A refusal adds its message on a line of its own
    // and shows the prompt again, whose leading newline makes the empty line in between.
    EXPECT_EQ(CommandLine::Transcript(), L"\n指定插入点: oops\nPoint or option keyword required.\n\n指定插入点: 2,3");
}

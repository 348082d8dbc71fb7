#include "arx/ed/AcEdInput.h"

#include "arx/db/AcDbEntity.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdSelection.h"
#include "arx/ed/InputText.h"
#include "arx/ed/KeywordList.h"
#include "arx/ge/AcGe.h"
#include "hooks/CommandLine.h"
#include "hooks/DragEvents.h"
#include "hooks/DragRecord.h"
#include "hooks/InputQueue.h"
#include "hooks/PickTest.h"
#include "hooks/ViewState.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Answer = InputQueue::Answer;

struct InitGet {
    int flags = 0;
    KeywordList keywords;
};

struct State {
    InitGet next;
    CString input; // what acedGetInput answers
    bool inputValid = false;
    short errorNumber = 0; // ERRNO
};

// ERRNO after a failed acedEntSel.
constexpr short kEntSelPick = 7;  // the pick hit nothing
constexpr short kEntSelNull = 52; // a bare Enter

State& state()
{
    static State s;
    return s;
}

// What reading one answer came to: a status, or a refusal to show before
// the next answer is read.
struct Reading {
    int status = RTNORM;
    CString refusal;
};

Reading done(int status) { return {status, CString()}; }
Reading refuse(const wchar_t* message) { return {RTNORM, CString(message)}; }

void copyOut(const CString& text, ACHAR* out, std::size_t size)
{
    if (out == nullptr || size == 0)
        return;
    const std::size_t n = std::min(static_cast<std::size_t>(text.GetLength()), size - 1);
    std::wmemcpy(out, text.GetString(), n);
    out[n] = L'\0';
}

void setPoint(ads_point out, const AcGePoint3d& point)
{
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}

void echo(const Answer& answer)
{
    if (answer.kind == Answer::kCancel)
        CommandLine::Write(L"*Cancel*\n");
    else if (answer.kind == Answer::kText || !answer.text.IsEmpty())
        CommandLine::Echo(answer.text);
    else
        CommandLine::Echo(InputText::Show(answer.point));
}

// One interactive call: its prompt, the acedInitGet options it took over,
// and the loop that reads answers until one fits.
class Session {
public:
    using Reader = std::function<std::optional<Reading>(const Answer&)>;

    // textual: every text is the value (a bare Enter an empty one); keywords
    // and the options do not apply.
    explicit Session(const ACHAR* prompt, bool textual = false, int enterStatus = RTNONE)
        : m_prompt(prompt != nullptr ? prompt : L""),
          m_options(state().next),
          m_textual(textual),
          m_enterStatus(enterStatus)
    {
        state().next = InitGet();
        state().inputValid = false;
    }

    bool Has(int flag) const { return (m_options.flags & flag) != 0; }
    // A text answer ends at its first space; the rest is the next answer.
    void EndAtSpace() { m_endAtSpace = true; }

    // reader answers a value's reading, or nothing when the answer holds no
    // value of the wanted kind; then keywords and the options decide.
    int Run(const Reader& reader, const wchar_t* wrongKind)
    {
        for (;;) {
            CommandLine::Write(m_prompt);
            Answer answer;
            if (!InputQueue::Take(answer))
                answer.kind = Answer::kCancel;
            if (m_endAtSpace)
                splitAtSpace(answer);
            echo(answer);
            if (answer.kind == Answer::kCancel)
                return RTCAN;
            const Reading reading = Read(answer, reader, wrongKind);
            if (reading.refusal.IsEmpty())
                return reading.status;
            CommandLine::Write(L"\n" + reading.refusal + L"\n");
        }
    }

    // A point answer, picked or typed.
    std::optional<AcGePoint3d> PointOf(const Answer& answer) const
    {
        if (answer.kind == Answer::kPoint || answer.kind == Answer::kPick)
            return answer.point;
        AcGePoint3d point;
        if (answer.kind == Answer::kText && InputText::ReadPoint(answer.text, InputQueue::LastPoint(), point))
            return point;
        return std::nullopt;
    }

    // The refusal of a number that the options forbid, else nothing.
    std::optional<Reading> CheckSign(double value, bool negativeMatters = true) const
    {
        const bool zero = Has(RSG_NOZERO) && value == 0.0;
        const bool negative = negativeMatters && Has(RSG_NONEG) && value < 0.0;
        if (!zero && !negative)
            return std::nullopt;
        if (Has(RSG_NOZERO) && Has(RSG_NONEG) && negativeMatters)
            return refuse(L"Value must be positive and nonzero.");
        return refuse(zero ? L"Value must be nonzero." : L"Value must be positive.");
    }

private:
    Reading Read(const Answer& answer, const Reader& reader, const wchar_t* wrongKind)
    {
        const bool text = answer.kind == Answer::kText;
        if (text && answer.text.IsEmpty() && !m_textual)
            return Has(RSG_NONULL) ? refuse(wrongKind) : done(m_enterStatus);
        if (text && !m_textual) {
            const CString keyword = m_options.keywords.Match(answer.text);
            if (!keyword.IsEmpty())
                return keywordReading(keyword);
        }
        if (std::optional<Reading> reading = reader(answer))
            return *reading;
        if (text && !m_textual && Has(RSG_OTHER))
            return keywordReading(answer.text);
        return refuse(wrongKind);
    }

    static void splitAtSpace(Answer& answer)
    {
        const int space = answer.kind == Answer::kText ? answer.text.Find(L' ') : -1;
        if (space < 0)
            return;
        InputQueue::QueueFirst(answer.text.Mid(space + 1));
        answer.text = answer.text.Left(space);
    }

    static Reading keywordReading(const CString& keyword)
    {
        state().input = keyword;
        state().inputValid = true;
        return done(RTKWORD);
    }

    CString m_prompt;
    InitGet m_options;
    bool m_textual;
    int m_enterStatus;
    bool m_endAtSpace = false;
};

// The second point of a distance or an angle given by two points.
int secondPoint(AcGePoint3d& point)
{
    Session session(L"\nSpecify second point: ");
    return session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            std::optional<AcGePoint3d> read = session.PointOf(answer);
            if (!read)
                return std::nullopt;
            point = *read;
            return done(RTNORM);
        },
        L"Invalid point.");
}

// A value typed as a number or measured between two points (distance,
// angle); with no base point the picked point is the first of two.
struct Measurement {
    const wchar_t* wrongKind;
    bool negativeMatters;
    double (*fromTyped)(double typed);
    std::function<double(const AcGePoint3d& from, const AcGePoint3d& to)> fromPoints;
};

int measured(const ads_point base, const ACHAR* prompt, ads_real* result, const Measurement& how)
{
    Session session(prompt);
    return session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            double typed = 0.0;
            if (answer.kind == Answer::kText && InputText::ReadReal(answer.text, typed)) {
                if (std::optional<Reading> refusal = session.CheckSign(typed, how.negativeMatters))
                    return refusal;
                *result = how.fromTyped(typed);
                return done(RTNORM);
            }
            std::optional<AcGePoint3d> to = session.PointOf(answer);
            if (!to)
                return std::nullopt;
            AcGePoint3d from = *to;
            if (base != nullptr)
                from.set(base[0], base[1], base[2]);
            else if (const int status = secondPoint(*to); status != RTNORM)
                return done(status);
            const double value = how.fromPoints(from, *to);
            // Two points too far apart for their distance to be a number.
            if (!std::isfinite(value))
                return refuse(how.wrongKind);
            *result = value;
            return done(RTNORM);
        },
        how.wrongKind);
}

int askPoint(const ACHAR* prompt, ads_point result)
{
    Session session(prompt);
    return session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            std::optional<AcGePoint3d> point = session.PointOf(answer);
            if (!point)
                return std::nullopt;
            setPoint(result, *point);
            InputQueue::SetLastPoint(*point);
            return done(RTNORM);
        },
        L"Point or option keyword required.");
}

double fullTurn(double radians)
{
    const double angle = std::fmod(radians, 2.0 * kPi);
    return angle < 0.0 ? angle + 2.0 * kPi : angle;
}

double typedDegrees(double degrees) { return fullTurn(degrees * kPi / 180.0); }

double typedDistance(double distance) { return distance; }

double planarAngle(const AcGePoint3d& from, const AcGePoint3d& to)
{
    return fullTurn(std::atan2(to.y - from.y, to.x - from.x));
}

int askAngle(const ads_point base, const ACHAR* prompt, ads_real* result)
{
    return measured(base, prompt, result,
                    {L"Requires numeric angle or second point.", false, typedDegrees, planarAngle});
}

} // namespace

int acedInitGet(int val, const ACHAR* kwl)
{
    state().next.flags = val;
    state().next.keywords = KeywordList(kwl != nullptr ? kwl : L"");
    return RTNORM;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result)
{
    (void)pt; // the base of the rubber band only
    return askPoint(prompt, result);
}

int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result)
{
    if (pt == nullptr) {
        state().next = InitGet();
        return RTERROR;
    }
    return askPoint(prompt, result);
}

int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result)
{
    const bool flat = (state().next.flags & RSG_2D) != 0;
    auto distance = [flat](const AcGePoint3d& from, const AcGePoint3d& to) {
        AcGeVector3d d = to - from;
        if (flat)
            d.z = 0.0;
        return d.length();
    };
    return measured(pt, prompt, result, {L"Requires numeric distance or two points.", true, typedDistance, distance});
}

int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result) { return askAngle(pt, prompt, result); }

int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result) { return askAngle(pt, prompt, result); }

int acedGetReal(const ACHAR* prompt, ads_real* result)
{
    Session session(prompt);
    return session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            double value = 0.0;
            if (answer.kind != Answer::kText || !InputText::ReadReal(answer.text, value))
                return std::nullopt;
            if (std::optional<Reading> refusal = session.CheckSign(value))
                return refusal;
            *result = value;
            return done(RTNORM);
        },
        L"Requires numeric value.");
}

int acedGetInt(const ACHAR* prompt, int* result)
{
    Session session(prompt);
    return session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            long long value = 0;
            if (answer.kind != Answer::kText || !InputText::ReadInt(answer.text, value))
                return std::nullopt;
            if (value < -32768 || value > 32767)
                return refuse(L"Requires an integer between -32768 and 32767.");
            if (std::optional<Reading> refusal = session.CheckSign(static_cast<double>(value)))
                return refusal;
            *result = static_cast<int>(value);
            return done(RTNORM);
        },
        L"Requires an integer value.");
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, std::size_t bufsize)
{
    Session session(prompt, true);
    if (cronly == 0)
        session.EndAtSpace();
    return session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            if (answer.kind != Answer::kText)
                return std::nullopt;
            copyOut(answer.text, result, bufsize);
            return done(RTNORM);
        },
        L"Requires a text value.");
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result)
{
    return acedGetString(cronly, prompt, result, kAcEdInputMax);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, std::size_t bufsize)
{
    Session session(prompt);
    const int status = session.Run([](const Answer&) { return std::optional<Reading>(); }, L"Invalid option keyword.");
    if (status != RTKWORD)
        return status;
    copyOut(state().input, result, bufsize);
    return RTNORM;
}

int acedGetKword(const ACHAR* prompt, ACHAR* result) { return acedGetKword(prompt, result, kAcEdInputMax); }

int acedGetInput(ACHAR* str, std::size_t bufsize)
{
    if (!state().inputValid)
        return RTERROR;
    copyOut(state().input, str, bufsize);
    return RTNORM;
}

int acedGetInput(ACHAR* str) { return acedGetInput(str, kAcEdInputMax); }

int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres)
{
    Session session(str != nullptr ? str : L"\nSelect object: ", false, RTERROR);
    bool missed = false;
    const int status = session.Run(
        [&](const Answer& answer) -> std::optional<Reading> {
            std::optional<AcGePoint3d> point = session.PointOf(answer);
            if (!point)
                return std::nullopt;
            ads_name picked = {answer.entity[0], answer.entity[1]};
            AcDbObjectId id;
            setPoint(ptres, *point); // a miss tells where it was, too
            if (answer.kind != Answer::kPick) {
                id = PickTest::EntityAt(*point);
                missed = id.isNull() || acdbGetAdsName(picked, id) != Acad::eOk;
            } else {
                // a pick that hit nothing, or nothing that still exists
                missed = acdbGetObjectId(id, picked) != Acad::eOk || id.isNull() || id.isErased();
            }
            if (missed)
                return done(RTERROR);
            entres[0] = picked[0];
            entres[1] = picked[1];
            return done(RTNORM);
        },
        L"Invalid point.");
    if (status == RTERROR)
        state().errorNumber = missed ? kEntSelPick : kEntSelNull;
    return status;
}

namespace {

// What the drag shows: a clone of each entity of the set that clones itself
// for dragging, the entity itself otherwise. The clones are deleted at the end.
std::vector<std::unique_ptr<AcDbEntity>> dragImages(const ads_name ss)
{
    std::vector<std::unique_ptr<AcDbEntity>> images;
    DragRecord::Clear();
    Adesk::Int32 length = 0;
    if (ss == nullptr || acedSSLength(ss, &length) != RTNORM)
        return images;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        AcDbEntity* entity = nullptr;
        if (acedSSName(ss, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk ||
            acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const bool cloned = entity->cloneMeForDragging();
        if (cloned)
            images.emplace_back(AcDbEntity::cast(entity->clone()));
        entity->close();
        DragRecord::Add(id, cloned);
    }
    return images;
}

} // namespace

int acedDragGen(const ads_name ss, const ACHAR* pmt, int cursor, int (*scnf)(ads_point pt, ads_matrix mt), ads_point p)
{
    (void)cursor;
    const std::vector<std::unique_ptr<AcDbEntity>> images = dragImages(ss);
    // The drag runs while the point is asked; the document's input-context
    // reactors hear it begin and end.
    AcApDocument* doc = acDocManager->curDocument();
    ViewState::SetDragging(true);
    DragEvents::Begin(doc);
    const int status = askPoint(pmt, p);
    DragEvents::End(doc);
    ViewState::SetDragging(false);
    if (status != RTNORM || scnf == nullptr)
        return status;
    ads_matrix matrix = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return scnf(p, matrix) == RTERROR ? RTERROR : RTNORM;
}

namespace {

bool isLastPoint(const ACHAR* sym) { return sym != nullptr && std::wcscmp(sym, L"LASTPOINT") == 0; }

bool isVar(const ACHAR* sym, const wchar_t* name) { return sym != nullptr && std::wcscmp(sym, name) == 0; }

void setPoint(resbuf* result, int type, double x, double y, double z)
{
    result->restype = static_cast<short>(type);
    result->resval.rpoint[0] = x;
    result->resval.rpoint[1] = y;
    result->resval.rpoint[2] = z;
}

// The read-only variables of the current view.
bool getViewVar(const ACHAR* sym, resbuf* result)
{
    if (isVar(sym, L"VIEWSIZE")) {
        result->restype = RTREAL;
        result->resval.rreal = ViewState::Height();
    } else if (isVar(sym, L"VIEWCTR")) {
        const AcGePoint3d center = ViewState::Center();
        setPoint(result, RT3DPOINT, center.x, center.y, center.z);
    } else if (isVar(sym, L"SCREENSIZE")) {
        setPoint(result, RTPOINT, ViewState::ScreenWidth(), ViewState::ScreenHeight(), 0.0);
    } else if (isVar(sym, L"CVPORT")) {
        result->restype = RTSHORT;
        result->resval.rint = static_cast<short>(ViewState::Viewport());
    } else {
        return false;
    }
    return true;
}

} // namespace

int acedSetVar(const ACHAR* sym, const resbuf* val)
{
    if (!isLastPoint(sym) || val == nullptr || (val->restype != RT3DPOINT && val->restype != RTPOINT))
        return RTERROR;
    const double z = val->restype == RT3DPOINT ? val->resval.rpoint[2] : 0.0;
    InputQueue::SetLastPoint(AcGePoint3d(val->resval.rpoint[0], val->resval.rpoint[1], z));
    return RTNORM;
}

int acedGetVar(const ACHAR* sym, resbuf* result)
{
    if (result != nullptr && getViewVar(sym, result))
        return RTNORM;
    if (result != nullptr && isVar(sym, L"ERRNO")) {
        result->restype = RTSHORT;
        result->resval.rint = state().errorNumber;
        return RTNORM;
    }
    if (!isLastPoint(sym) || result == nullptr)
        return RTERROR;
    const AcGePoint3d& point = InputQueue::LastPoint();
    result->restype = RT3DPOINT;
    result->resval.rpoint[0] = point.x;
    result->resval.rpoint[1] = point.y;
    result->resval.rpoint[2] = point.z;
    return RTNORM;
}

int acedIsDragging() { return ViewState::IsDragging() ? 1 : 0; }

int acedIsInputPending() { return InputQueue::TakeInputPending() ? 1 : 0; }

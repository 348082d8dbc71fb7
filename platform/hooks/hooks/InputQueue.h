#pragma once
// The editor's one input queue. Every interactive call (points, distances,
// angles, numbers, strings, keywords, entity picks, drags) takes its answer
// from here. Nothing ever waits: when the queue is empty the call is
// cancelled, as if the user had pressed Esc. Tests queue answers; the
// command-line host feeds it from scripts.
//
// A text answer is read the way the host reads what the user typed: "x,y",
// "x,y,z", "@dx,dy" and "d<angle" for points, numbers, keywords or plain text,
// and "" for a bare Enter. An answer that does not fit the call (a word where
// a point is wanted, a pick for a number) is refused with the host's message
// on the command line and the call takes the next answer, as the host
// re-prompts the user.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <functional>

class InputQueue {
public:
    struct Answer {
        // kSet: the members of a selection set, the answer of a selection
        // prompt (as acedCommand passes a set); other prompts refuse it.
        enum Kind { kText, kPoint, kPick, kCancel, kSet };
        Kind kind = kText;
        // What was typed; a pick or point echoes it when it is not empty.
        CString text;
        AcGePoint3d point;
        // The picked entity's name; both zero for a pick that hit nothing.
        ads_name entity = {0, 0};
        AcDbObjectIdArray members;
    };

    static void QueueText(const CString& typed);
    static void QueueEnter() { QueueText(CString()); }
    static void QueuePoint(const AcGePoint3d& point);
    static void QueuePick(const ads_name entity, const AcGePoint3d& point);
    static void QueuePick(AcDbObjectId entity, const AcGePoint3d& point);
    static void QueueMiss(const AcGePoint3d& point);
    static void QueueCancel();
    // A selection set's members; it shows as "N found".
    static void QueueSet(const AcDbObjectIdArray& members);
    // Puts a text before every queued answer (the rest of a line that a
    // string prompt ended at a space).
    static void QueueFirst(const CString& typed);

    // Fills the answer and answers true, or false when it has none.
    using Supplier = std::function<bool(Answer&)>;
    static void SetSupplier(Supplier supplier);

    // The input of a command run from within another (acedCommand): from
    // BeginNested to EndNested calls take only what is queued meanwhile;
    // then what is left of it is dropped and the outer command's queue and
    // supplier come back.
    static void BeginNested();
    static void EndNested();

    // The next answer, queued or supplied; false when none is left.
    static bool Take(Answer& answer);
    static int Pending();
    static void Clear();

    // The host's report of input waiting beyond what a prompt took
    // (acedIsInputPending): set only on purpose, read once.
    static void SetInputPending(bool pending);
    static bool TakeInputPending();

    // The host's LASTPOINT, the base of "@" answers.
    static const AcGePoint3d& LastPoint();
    static void SetLastPoint(const AcGePoint3d& point);
};

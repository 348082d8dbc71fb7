#pragma once
// The host's interactive input functions. Each takes its answer from the
// editor's input queue (InputQueue.h), writes its prompt and the answer to
// the command line, and never waits: an empty queue cancels (RTCAN).
//
// Every call reads one answer at a time until one fits. An answer that does
// not fit (a word for a point, a pick for a number, a negative value under
// RSG_NONEG, a bare Enter under RSG_NONULL) is refused with the host's
// message and the next answer is read, as the host re-prompts the user.
// Keywords of the preceding acedInitGet answer RTKWORD (acedGetInput gives
// the keyword); acedInitGet applies to the next call only.

#include "arx/AdsTypes.h"

#include <cstddef>

struct resbuf;

constexpr int RSG_NONULL = 0x01;
constexpr int RSG_NOZERO = 0x02;
constexpr int RSG_NONEG = 0x04;
constexpr int RSG_NOLIM = 0x08;
constexpr int RSG_GETZ = 0x10;
constexpr int RSG_DASH = 0x20;
constexpr int RSG_2D = 0x40;
constexpr int RSG_OTHER = 0x80;

// Longest keyword or text the two-argument forms copy, with its terminator.
constexpr std::size_t kAcEdInputMax = 133;

int acedInitGet(int val, const ACHAR* kwl);

// Nonzero when the user has typed ahead of the prompts: only an explicit
// pending-input mark counts, never the answers queued for coming prompts.
int acedIsInputPending();

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result);
// A number, or a point: the distance from pt, or between two points.
int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result);
// Degrees typed, radians answered in [0, 2pi); or the direction from pt (or
// between two points) in the XY plane.
int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// An integer of the host's range, -32768 to 32767.
int acedGetInt(const ACHAR* prompt, int* result);
// Any text; a bare Enter answers RTNORM with an empty text. Keywords and
// options of acedInitGet do not apply. With cronly nonzero an answer is one
// queued entry, spaces included; with cronly 0 it ends at its first space,
// as the space bar ends the entry, and the rest becomes the next answer.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, std::size_t bufsize);
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result);
// RTNORM with the keyword's global name, RTNONE on a bare Enter.
int acedGetKword(const ACHAR* prompt, ACHAR* result, std::size_t bufsize);
int acedGetKword(const ACHAR* prompt, ACHAR* result);
// The keyword (or, under RSG_OTHER, the text) of the last call when that
// call answered RTKWORD; RTERROR otherwise.
int acedGetInput(ACHAR* str, std::size_t bufsize);
int acedGetInput(ACHAR* str);

// An entity picked at a point: a queued pick names its entity (or misses),
// a point answer hits what lies there (PickTest.h). RTERROR for a pick that
// hits nothing and for a bare Enter, as on the platform, with ERRNO 7 for
// the first and 52 for the second; a pick that hits nothing still writes its
// point to ptres.
int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres);

// The destination point of a drag of the selection set. scnf, when given,
// is called once with the chosen point; its RTERROR ends the drag. The
// current document's input-context reactors hear the drag sequence begin
// and end, and acedIsDragging answers 1 meanwhile.
int acedDragGen(const ads_name ss, const ACHAR* pmt, int cursor, int (*scnf)(ads_point pt, ads_matrix mt), ads_point p);

// System variables. "LASTPOINT", the base of "@" answers, is kept: set
// and read as RT3DPOINT (RTPOINT is taken too). The view's "VIEWSIZE"
// (RTREAL), "VIEWCTR" (RT3DPOINT), "SCREENSIZE" (RTPOINT, pixels) and
// "CVPORT" (RTSHORT) are read only (ViewState.h), as is "ERRNO" (RTSHORT,
// set by a failed acedEntSel). RTERROR for any other
// name or a value of the wrong type.
int acedSetVar(const ACHAR* sym, const resbuf* val);
int acedGetVar(const ACHAR* sym, resbuf* result);

// Whether the host is dragging objects now.
int acedIsDragging();

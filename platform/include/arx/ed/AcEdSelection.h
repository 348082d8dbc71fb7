#pragma once
// The host's selection sets. acedSSGet with "X" selects, in the order of
// their blocks, the entities of model space and then paper space of the
// current document's database that pass the filter (SelectionFilter.h);
// RTNORM when it selected anything, RTERROR when nothing matched, there is
// no current document, or the filter holds a group it does not support.
// The other modes select from model space only:
// - "W" (pt1, pt2 corner points): what lies wholly inside the window;
// - "C" (pt1, pt2): what lies inside the window or crosses its border;
// - "CP" (pt1 a resbuf chain of RTPOINT or RT3DPOINT items, at least 3):
//   what lies inside the polygon or crosses it;
// - null, or ":$" (pt1 an array of two prompts, select and remove): the
//   user's selection from the input queue. The prompt goes to the command
//   line before every answer, the answer after it; a pick (or a typed
//   point) adds the entity it hits when the filter passes it; a point on empty space is the first corner of a
//   window (opposite corner to its right) or a crossing (to its left);
//   Enter ends (RTERROR when nothing was selected); Esc or an empty queue
//   cancels (RTCAN).
// Other modes are not offered (RTERROR).
// A set stays open until acedSSFree; at most 128 sets are open at a time.
// Every function answers RTERROR for a name that is no open set, unset or
// already freed ones included.

#include "arx/AdsTypes.h"
#include "arx/rx/Adesk.h"

struct resbuf;

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* len);
// The entity name of member i (from 0).
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
int acedSSFree(const ads_name ss);
// Both names null: a new empty set. ename alone: a new set of it. Both: the
// entity joins the set (once), result names the set.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
// RTNORM when the entity is a member.
int acedSSMemb(const ads_name ename, const ads_name ss);

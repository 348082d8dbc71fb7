#pragma once
// The suite's selection and handle helpers.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

namespace QvFun::cad {

// Appends the ids of the set's members in set order: RTNORM, or RTERROR
// (ids unchanged) for a name that is no open set.
int ChangeSS2ID(const ads_name ss, AcDbObjectIdArray& ids);
// A new selection set of the ids that name live entities, in order; the
// caller frees it (acedSSFree). RTNORM, or RTERROR when no set can be made.
int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name ss);

// 1 with the handle of a valid id, else 0 with the handle untouched.
int Id2Handle(AcDbObjectId id, AcDbHandle& handle);
// The handle's hexadecimal text, upper-case ("2A"); "0" for the null handle.
CString Handle2Str(const AcDbHandle& handle);

// The filter text that makes a name (layer, application, grid identity)
// match only itself in a selection filter: every wild-card character is
// escaped. Escape each name before joining several with ",".
CString EscapeFilterName(const CString& name);

// One entity picked with the prompt: RTNORM with its id and the pick point;
// RTERROR with the pick point when nothing lies under the pick; RTCAN when
// cancelled.
int SingleSel(AcDbObjectId& id, AcGePoint3d& pick, const CString& prompt);
// One entity per call picked with the prompt, a miss asked again: 5100 with
// its id appended, 5000 on Enter, -5002 when cancelled.
int OneSel(AcDbObjectIdArray& ids, const CString& prompt);
// A point, with a rubber band from base in the first form: 5100 with the
// point, 5000 on Enter, the host's status otherwise (point unchanged).
int QvAcedGetPoint(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point);
int QvAcedGetPoint(const CString& prompt, AcGePoint3d& point);
// One of the keywords (separated by spaces): 5100 with its canonical name,
// 5000 on Enter, the host's status otherwise (keyword unchanged).
int QvAcedGetKWord(const CString& prompt, const CString& keywords, CString& keyword);

// A window (other corner to the right of the first) or a crossing (to its
// left) from the first corner, the other asked for: RTNORM with the ids
// appended, RTNONE when it caught nothing, RTCAN when cancelled.
int WOrCSel(const AcGePoint3d& first, AcDbObjectIdArray& ids);

} // namespace QvFun::cad

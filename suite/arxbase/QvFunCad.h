#pragma once
// The suite's selection and handle helpers.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class AcDbDatabase;

namespace QvFun::cad {

// Appends the ids of the set's members in set order: RTNORM, or RTERROR
// (ids unchanged) for a name that is no open set.
int ChangeSS2ID(const ads_name ss, AcDbObjectIdArray& ids);
// A new selection set of the ids that name live entities, in order; the
// caller frees it (acedSSFree). RTNORM, or RTERROR when no set can be made.
int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name ss);

// 1 with the handle of a valid id, else 0 with the handle untouched.
int Id2Handle(AcDbObjectId id, AcDbHandle& handle);
// The id of the handle in the database; the null id (answer 0) for a null
// handle, a null database or a handle the database does not hold.
int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id);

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
// A window (other corner to the right of the first) or a crossing (to its
// left) from the first corner, the other asked for: RTNORM with the ids
// appended, RTNONE when it caught nothing, RTCAN when cancelled.
int WOrCSel(const AcGePoint3d& first, AcDbObjectIdArray& ids);

// One entity picked: 5100 with its id appended, 5000 on Enter, -5002 on
// Esc; a pick on empty space asks again (it starts no window).
int OneSel(AcDbObjectIdArray& ids, const CString& prompt);

// A point: 5100 with it, else the host's status (5000 on Enter, -5002 Esc).
int QvAcedGetPoint(const CString& prompt, AcGePoint3d& point);
int QvAcedGetPoint(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point);
// One of the keywords (a list as acedInitGet takes it, "Yes No"): 5100 with
// the canonical keyword, 5000 on Enter, -5002 on Esc.
int QvAcedGetKWord(const CString& prompt, const CString& keywords, CString& keyword);

// Every entity of the working drawing on any layer of the list, names
// joined by "|" ("QV_轴网|QV_轴网Aid"), each matched as itself: RTNORM with
// the ids appended, RTERROR when nothing lies there.
int SelectOnLayers(const CString& layerList, AcDbObjectIdArray& ids);

} // namespace QvFun::cad

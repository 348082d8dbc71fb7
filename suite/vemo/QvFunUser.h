#pragma once
// The suite's prompts for picking objects.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

struct resbuf;

namespace QvFun::user {

// One entity on the layer (compared without regard to case) picked with the
// prompt, asked again after a pick that misses or hits another layer:
// RTNORM with the id and the pick point, RTCAN when cancelled. The layer may
// be a list of names joined by "|"; an entity on any of them is taken.
int AskGetObjsOnLayer(AcDbObjectId& id, AcGePoint3d& point, const CString& layer, const CString& prompt);
int AskGetObjsOnLayer(AcDbObjectId& id, const CString& layers, const CString& prompt);

// One entity picked with the prompt whose type passes the filter's entity
// type group (RTDXF0, type names separated by ",", compared without regard
// to case); another entity is asked again. RTNORM with its id appended to
// ids, RTNONE for Enter or a pick that hits nothing, RTCAN when cancelled.
int SelectEnt(const resbuf* filter, AcDbObjectIdArray& ids, const CString& prompt, bool single);

// One entity picked with the prompt whose type passes the filter's entity
// type group (RTDXF0, type names separated by ",", compared without regard
// to case); another entity is asked again. RTNORM with its id appended to
// ids, RTNONE for Enter or a pick that hits nothing, RTCAN when cancelled.
int SelectEnt(const resbuf* filter, AcDbObjectIdArray& ids, const CString& prompt, bool single);

} // namespace QvFun::user

#pragma once
// The entities of the working database's model space in drawing order, by
// entity name. RTNORM with the name set, RTERROR when there is none (an
// empty drawing, the last entity, or a name of no live entity).

#include "arx/AdsTypes.h"

int acdbEntLast(ads_name result);
// The entity after ent; with a null ent the first one.
int acdbEntNext(const ads_name ent, ads_name result);

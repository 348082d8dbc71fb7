#pragma once
// The open selection sets of the editor, by name. As on the platform at
// most kMaxOpen sets are open at a time; a set stays open until
// acedSSFree, so a caller that never frees runs out of sets.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"

class SelectionSetTable {
public:
    static constexpr int kMaxOpen = 128;

    // A new set of the ids; false (name untouched) when kMaxOpen are open.
    static bool Create(const AcDbObjectIdArray& ids, ads_name name);
    // The members of an open set; null for any other name, set or not.
    static AcDbObjectIdArray* Find(const ads_name name);
    static bool Free(const ads_name name);
    static int OpenCount();
};

#pragma once
// Every host command run through acedCommand, as its items, and the
// responder that plays the host's part: it may change the drawing (make the
// polyline of a boundary command, say) and answers the command's status.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <functional>
#include <vector>

class CommandRecord {
public:
    struct Item {
        int type = 0;
        CString text;
        AcGePoint3d point;
        double real = 0.0;
        // The entity of an RTENAME, the members of an RTPICKS set.
        AcDbObjectIdArray ids;
    };
    using Items = std::vector<Item>;
    using Responder = std::function<int(const Items&)>;

    static const std::vector<Items>& Commands();
    // Null: every command answers RTNORM.
    static void SetResponder(Responder responder);
    // Forgets the commands and the responder.
    static void Clear();

    // Records the command and answers the responder's status.
    static int Run(const Items& items);
};

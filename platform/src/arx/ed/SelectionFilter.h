#pragma once
// A selection filter list as acedSSGet reads it: every item must hold for
// an entity to be selected. Group 0 names the entity type (its DXF name),
// 8 the layer, 1001 an application with extended data on the entity (alone
// or after a -3 group). Each value is a wild-card pattern (WildcardPattern):
// "," separates alternatives and "`" escapes; names match without regard
// to case, as symbol names do.

#include "arx/ed/WildcardPattern.h"
#include "mfc/String.h"

#include <vector>

class AcDbEntity;
struct resbuf;

class SelectionFilter {
public:
    // Reads the chain; false, with the reason in Error(), for a group this
    // filter does not support or an item without its text.
    bool Compile(const resbuf* chain);
    bool Matches(const AcDbEntity* entity) const;
    const CString& Error() const { return m_error; }

    // The DXF type name of an entity's class ("LINE", "DIMENSION").
    static CString TypeName(const AcDbEntity* entity);

private:
    struct Condition {
        int group;
        WildcardPattern pattern;
    };

    bool MatchesOne(const Condition& condition, const AcDbEntity* entity) const;

    std::vector<Condition> m_conditions;
    CString m_error;
};

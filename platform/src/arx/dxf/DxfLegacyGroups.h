#pragma once
// Records as other writers put them, brought into the form the classes
// read: the subclass markers an R12 record lacks (tables and entities) are
// inserted after its handle and owner, each group under the subclass that
// holds its code, with an empty handle group where it has none; the entity groups (layer, colour, linetype...) that a
// writer puts before the AcDbEntity marker, or after the class's marker
// behind an empty AcDbEntity part, are moved into that part; and an ENDSEC
// inside the HEADER section is dropped.

#include "arx/dxf/DxfGroup.h"

#include <vector>

class DxfLegacyGroups {
public:
    // True when a record was changed; groups is then the new sequence.
    static bool Normalize(std::vector<DxfGroup>& groups);
};

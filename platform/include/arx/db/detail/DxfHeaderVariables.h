#pragma once
// The header variables of the DXF file a database was read from, in the
// file's order, each with its groups as written: the writer writes them
// back, putting the values the database models or the writer computes in
// their place.

#include "arx/db/detail/DxfVerbatim.h"

#include <string>
#include <vector>

struct DxfHeaderVariable {
    std::string name; // "$LTSCALE"
    DxfVerbatimGroups groups;
};

using DxfHeaderVariables = std::vector<DxfHeaderVariable>;

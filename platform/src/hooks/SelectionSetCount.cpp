#include "hooks/SelectionSetCount.h"

#include "arx/ed/SelectionSetTable.h"

int SelectionSetCount::Open() { return SelectionSetTable::OpenCount(); }

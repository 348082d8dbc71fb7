#include "dataset/NDbDataSet.h"

NDbDataSet::NDbDataSet() = default;

NDbDataSet::~NDbDataSet() = default;

int NDbDataSet::InitFieldStr() { return GetFieldCount(); }

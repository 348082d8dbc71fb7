#include "dataset/NDataModelBase.h"

NDataModelBase::~NDataModelBase() = default;

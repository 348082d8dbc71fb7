#include "arxbase/HideQVOsnap.h"

namespace {

int& hiddenDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

CHideQVOsnap::CHideQVOsnap() { ++hiddenDepth(); }

CHideQVOsnap::~CHideQVOsnap() { --hiddenDepth(); }

bool CHideQVOsnap::IsOsnapOn() { return hiddenDepth() == 0; }

#include "arxbase/CloseCmdEcho.h"

namespace QvCls::cad {

namespace {

int& closedDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

CCloseCmdEcho::CCloseCmdEcho() { ++closedDepth(); }

CCloseCmdEcho::~CCloseCmdEcho() { --closedDepth(); }

bool CCloseCmdEcho::IsEchoOn() { return closedDepth() == 0; }

} // namespace QvCls::cad

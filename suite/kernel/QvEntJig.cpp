#include "kernel/QvEntJig.h"

int CQvEntJig::m_bInUpdateCommand = 0;

CQvEntJig::CUpdate* CQvEntJig::CUpdate::Instance()
{
    static CUpdate update;
    return &update;
}

#include "vemo/DisableUndo.h"

namespace {

int g_active = 0;

} // namespace

CDisableUndo::CDisableUndo(AcDbDatabase*) { ++g_active; }

CDisableUndo::~CDisableUndo() { --g_active; }

int CDisableUndo::ActiveCount() { return g_active; }

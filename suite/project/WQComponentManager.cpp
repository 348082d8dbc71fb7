#include "project/WQComponentManager.h"

CWQComponentManager* CWQComponentManager::Instance()
{
    static CWQComponentManager manager;
    return &manager;
}

#include "marks/QvDbAmManager.h"

#include "marks/QvDbActivityMark.h"

ACRX_DXF_DEFINE_MEMBERS(CQvDbAmManager, AcDbEntity, 29, 63, 1, QVDBAMMANAGER, Kestrum)

CQvDbAmManager::~CQvDbAmManager() { ClearMarks(); }

void CQvDbAmManager::SetHideAm(int hide)
{
    assertWriteEnabled();
    m_bHideAm = hide != 0 ? 1 : 0;
}

void CQvDbAmManager::SetEraseAllowed(int allowed)
{
    assertWriteEnabled();
    m_bEraseAllowed = allowed != 0 ? 1 : 0;
}

void CQvDbAmManager::AddMark(CQvDbActivityMark* mark)
{
    assertWriteEnabled();
    if (mark != nullptr)
        m_arrMarks.push_back(mark);
}

void CQvDbAmManager::ClearMarks()
{
    for (CQvDbActivityMark* mark : m_arrMarks)
        delete mark;
    m_arrMarks.clear();
}

int CQvDbAmManager::RefreshByScreen()
{
    if (m_bHideAm != 0)
        return 0;
    recordGraphicsModified();
    return 1;
}

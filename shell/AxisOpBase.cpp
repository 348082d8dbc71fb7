#include "shell/AxisOpBase.h"

#include "shell/CompLogicAxis.h"

#include "kernel/RegistOpSingle.h"
#include "kernel/RegisterForCmd.h"

#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/ResBuf.h"

CAxisOpBase* CAxisOpBase::s_instance = nullptr;

CAxisOpBase* CAxisOpBase::Create()
{
    if (s_instance != nullptr)
        return s_instance;
    s_instance = new CAxisOpBase();
    CRegistOpSingle::RegistMe(kOpKind, s_instance);
    CRegisterForCmd::RegistForDeletCmd(s_instance);
    return s_instance;
}

void CAxisOpBase::Release()
{
    if (s_instance == nullptr)
        return;
    CRegisterForCmd::UnRegistForDeleteCmd(s_instance);
    CRegistOpSingle::UnRegistMe(kOpKind, s_instance);
    delete s_instance;
    s_instance = nullptr;
}

int CAxisOpBase::ReservedSlot1(void*, void*) { return 0; }
int CAxisOpBase::ReservedSlot2(void*, int) { return 0; }
int CAxisOpBase::ReservedSlot3(void*) { return 0; }

int CAxisOpBase::IsOpType(int typeCode) { return typeCode == 1001 ? 1 : 0; }

int CAxisOpBase::GetSelFilter(resbuf*& filter)
{
    filter = acutBuildList(-4, L"<or", 8, L"QV_轴网", 8, L"QV_轴网Aid", -4, L"or>", 0);
    return 1;
}

int CAxisOpBase::ReservedSlot4(void*) { return 0; }
int CAxisOpBase::ReservedSlot5(int, void*, void*) { return 0; }

int CAxisOpBase::AfterCloneToDb(AcDbIdMapping& mapping)
{
    AcDbDatabase* destination = nullptr;
    if (mapping.destDb(destination) != Acad::eOk || destination == nullptr)
        return 0;
    CCompLogicAxis* logic = CCompLogicAxis::Instance();
    logic->LockAxisLayersInDatabase(destination, 0);
    if (destination == acdbHostApplicationServices()->workingDatabase()) {
        logic->RedrawDimensionsOnLayer(L"QV_轴网Aid");
        logic->RedrawDimensionsOnLayer(L"QV_轴网dim");
    }
    logic->LockAxisLayersInDatabase(destination, 1);
    return 1;
}

int CAxisOpBase::ReservedSlot6(void*, int) { return 0; }
int CAxisOpBase::ReservedSlot7(void*, void*, void*) { return 0; }
int CAxisOpBase::ReservedSlot8(void*, void*) { return 0; }

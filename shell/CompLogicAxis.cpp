#include "shell/CompLogicAxis.h"

#include "drawing/QVEntBase.h"
#include "grid/ResbufHolder.h"

#include "arxbase/QvFunCad.h"

#include "arx/AdsTypes.h"
#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdSelection.h"

CCompLogicAxis* CCompLogicAxis::s_instance = nullptr;

CCompLogicAxis* CCompLogicAxis::Instance()
{
    if (s_instance == nullptr)
        s_instance = new CCompLogicAxis();
    return s_instance;
}

void CCompLogicAxis::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CCompLogicAxis::~CCompLogicAxis() = default;

int CCompLogicAxis::CollectGridEntities(CString gridId, AcDbObjectIdArray& ids)
{
    const CResbufHolder filter(acutBuildList(1001, QvFun::cad::EscapeFilterName(gridId).GetString(), 0));
    return SelectAllInto(filter.get(), ids);
}

int CCompLogicAxis::CollectGridEntitiesOnLayer(CString gridId, CString layer, AcDbObjectIdArray& ids)
{
    const CResbufHolder filter(acutBuildList(1001, QvFun::cad::EscapeFilterName(gridId).GetString(), 8,
                                             QvFun::cad::EscapeFilterName(layer).GetString(), 0));
    return SelectAllInto(filter.get(), ids);
}

int CCompLogicAxis::SelectAllInto(resbuf* filter, AcDbObjectIdArray& ids)
{
    if (filter == nullptr)
        return RTERROR;
    ads_name selection = {0, 0};
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, selection);
    if (status != RTNORM)
        return status;
    const int converted = QvFun::cad::ChangeSS2ID(selection, ids);
    acedSSFree(selection);
    return converted;
}

void CCompLogicAxis::KeepAxisEntities(AcDbObjectIdArray& ids)
{
    for (int i = ids.length() - 1; i >= 0; --i) {
        CQVEntBase reader;
        if (reader.ReadAll(ids[i]) == 0)
            ids.removeAt(i);
    }
}

int CCompLogicAxis::FilterByFlags(AcDbObjectIdArray ids, CString op, int code, AcDbObjectIdArray& out)
{
    for (const AcDbObjectId& id : ids) {
        if (Passes(KindOf(id), op, code))
            out.append(id);
    }
    return RTNORM;
}

int CCompLogicAxis::KindOf(const AcDbObjectId& id)
{
    CQVEntBase reader;
    return reader.ReadAll(id) ? reader.kindFlags : 0;
}

bool CCompLogicAxis::Passes(int kind, const CString& op, int code)
{
    if (op == L"=")
        return kind == code;
    if (op == L"!=")
        return kind != code;
    if (op == L"&")
        return (kind & code) != 0;
    if (op == L"^")
        return (kind & code) == 0;
    return false;
}

// Renumbering a line of a grid, and the prompt for a number the grid does
// not use yet.

#include "shell/CompLogicAxis.h"

#include "drawing/QVEntBase.h"
#include "grid/GeAxis.h"
#include "query/AxisMap_Arc.h"
#include "query/AxisMap_Line.h"

#include "vemo/HighLightManager.h"

#include "arx/AcUt.h"
#include "arx/AdsTypes.h"
#include "arx/ed/AcEdInput.h"

#include <memory>

namespace {

// The longest number an answer may give.
constexpr int kMaxNumberLength = 99;

} // namespace

int CCompLogicAxis::PromptWithDefault(const CString& prompt, const CString& fallback, CString& answer)
{
    const CString text = L"\n" + prompt + L"<" + fallback + L">:";
    wchar_t typed[kAcEdInputMax] = L"";
    const int status = acedGetString(0, text.GetString(), typed, kAcEdInputMax);
    if (status == RTNORM)
        answer = typed[0] == L'\0' ? fallback : CString(typed);
    return status;
}

int CCompLogicAxis::AskNewAxisNumber(const CAxisMap* map, const CString& reference, CString& number)
{
    if (map == nullptr)
        return 0;
    const CString fallback = map->AddSubAxisNumber(reference);
    for (;;) {
        CString answer;
        if (PromptWithDefault(L"请输入新轴号", fallback, answer) != RTNORM)
            return 0;
        if (answer.IsEmpty() || answer.GetLength() > kMaxNumberLength) {
            acutPrintf(L"\n输入的轴号不合理！");
            continue;
        }
        if (map->HasNumber(answer)) {
            acutPrintf(L"\n轴号已经存在！");
            continue;
        }
        number = answer;
        return 1;
    }
}

int CCompLogicAxis::AskNewNumberInGrid(const CString& gridId, int arcGrid, const CString& reference, CString& number)
{
    std::unique_ptr<CAxisMap> map;
    if (arcGrid != 0)
        map = std::make_unique<CAxisMap_Arc>();
    else
        map = std::make_unique<CAxisMap_Line>();
    map->BuildByName(gridId);
    return AskNewAxisNumber(map.get(), reference, number);
}

void CCompLogicAxis::RenumberAxisLine(AcDbObjectId picked)
{
    AcDbObjectIdArray shown;
    shown.append(picked);
    CHighLightManager highlight(shown);
    CQVEntBase tag;
    tag.ReadAll(picked);
    const int arcGrid = (tag.kindFlags & (CGeAxis::kArcGroup | CGeAxis::kRadialGroup)) != 0 ? 1 : 0;
    CString number;
    if (AskNewNumberInGrid(tag.GetAppName(), arcGrid, tag.GetAxisNum(), number) != 1)
        return;
    AcDbObjectIdArray ids, carriers;
    CollectGridEntities(tag.GetAppName(), ids);
    FilterByNumber(ids, tag.GetAxisNum(), carriers);
    RenumberEntities(carriers, tag.GetAxisNum(), number);
}

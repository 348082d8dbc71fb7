#include "base/QVTryCatch.h"

#include "arx/AcUt.h"
#include "mfc/String.h"

CQVTryCatch* CQVTryCatch::Instance()
{
    static CQVTryCatch guard;
    return &guard;
}

int CQVTryCatch::ExceptFun(EXCEPTION_POINTERS* info, SaveFunction save)
{
    ++m_handled;
    const int saved = save != nullptr ? save() : 0;
    CString what;
    if (info != nullptr && info->ExceptionRecord != nullptr) {
        what.Format(L" (0x%08X", info->ExceptionRecord->ExceptionCode);
        if (info->ExceptionRecord->Description != nullptr)
            what += L": " + CString::FromUtf8(info->ExceptionRecord->Description);
        what += L")";
    }
    acutPrintf(L"\n程序运行异常%s。%s", what.GetString(), saved != 0 ? L"当前图形已另存为恢复文件。" : L"");
    return EXCEPTION_EXECUTE_HANDLER;
}

#include "shell/AxisCommandGuard.h"

#include "arxbase/GUtilDb.h"
#include "base/QVTryCatch.h"

#include "mfc/Exception.h"

#include <exception>

int CAxisCommandGuard::Filter(unsigned code, const char* description)
{
    EXCEPTION_RECORD record;
    record.ExceptionCode = code;
    record.Description = description;
    EXCEPTION_POINTERS info;
    info.ExceptionRecord = &record;
    return CQVTryCatch::Instance()->ExceptFun(&info, &CGUtilDb::SaveCurDb);
}

void CAxisCommandGuard::Run(Worker worker)
{
    Protect([worker] { (CCmdsAxisCommands::Instance()->*worker)(); });
}

void CAxisCommandGuard::Protect(const std::function<void()>& body)
{
    try {
        CQVTryCatch::Instance();
        body();
    } catch (CException* exception) {
        if (Filter(EXCEPTION_CPP, "CException") != EXCEPTION_EXECUTE_HANDLER)
            throw;
        exception->Delete();
    } catch (const std::exception& exception) {
        if (Filter(EXCEPTION_CPP, exception.what()) != EXCEPTION_EXECUTE_HANDLER)
            throw;
    } catch (...) {
        if (Filter(EXCEPTION_CPP, nullptr) != EXCEPTION_EXECUTE_HANDLER)
            throw;
    }
}

#pragma once
// The suite's structured-exception guard. A command's exception filter
// hands it the exception and a function that saves the current drawing;
// the guard saves the drawing, reports the failure on the command line
// and in the error log, and has the handler run.

#include "win/Except.h"

class CQVTryCatch {
public:
    using SaveFunction = int (*)();

    static CQVTryCatch* Instance();

    // EXCEPTION_EXECUTE_HANDLER after the save and the report.
    int ExceptFun(EXCEPTION_POINTERS* info, SaveFunction save);
    // How many exceptions the guard has handled.
    int HandledCount() const { return m_handled; }

private:
    CQVTryCatch() = default;

    int m_handled = 0;
};

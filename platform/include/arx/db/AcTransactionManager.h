#pragma once
// A document's transaction manager: only its graphics flush is offered,
// which redraws nothing here and is counted for tests.

#include "arx/rx/AcadErrorStatus.h"

class AcTransactionManager {
public:
    Acad::ErrorStatus flushGraphics()
    {
        ++m_flushes;
        return Acad::eOk;
    }
    int flushCount() const { return m_flushes; }

private:
    int m_flushes = 0;
};

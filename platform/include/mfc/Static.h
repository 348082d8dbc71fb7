#pragma once
// MFC's static text control.

#include "mfc/Wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
};

#pragma once
// The host's dialog with its data persistence (not kept headless).

#include "arx/ui/AdUiBaseDialog.h"

class CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)
public:
    CAdUiDialog() = default;
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CAdUiBaseDialog(templateId, parent, resources)
    {
    }
};

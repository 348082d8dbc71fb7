#pragma once
// The host's application dialog class.

#include "arx/ui/AdUiDialog.h"

class CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)
public:
    CAcUiDialog() = default;
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CAdUiDialog(templateId, parent, resources)
    {
    }
};

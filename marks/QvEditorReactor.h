#pragma once
// The editor's command notifications for the floating symbols: after UNDO,
// REDO, U and R the watcher skips one refit; while AREA runs it refits
// nothing.

#include "arx/ed/AcEditorReactor.h"
#include "arx/rx/AcRxEventReactor.h"
#include "arx/rx/AcRxObject.h"

class CQvEditorReactor : public AcEditorReactor, public AcRxEventReactor, public AcRxObject {
public:
    // With attach, adds itself to the editor of the system registry.
    explicit CQvEditorReactor(bool attach = true);
    ~CQvEditorReactor() override;
    CQvEditorReactor(const CQvEditorReactor&) = delete;
    CQvEditorReactor& operator=(const CQvEditorReactor&) = delete;

    bool IsAttached() const { return m_bAutoAttach; }

    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void commandCancelled(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR* cmdStr) override;

private:
    bool m_bAutoAttach;
};

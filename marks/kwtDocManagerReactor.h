#pragma once
// Gives every document created or opened after the load its input-context
// reactor, owned by the document's record.

#include "arx/doc/AcApDocManagerReactor.h"
#include "arx/rx/AcRxObject.h"

class kwtDocManagerReactor : public AcApDocManagerReactor, public AcRxObject {
public:
    explicit kwtDocManagerReactor(bool attach = true);
    ~kwtDocManagerReactor() override;
    kwtDocManagerReactor(const kwtDocManagerReactor&) = delete;
    kwtDocManagerReactor& operator=(const kwtDocManagerReactor&) = delete;

    void documentCreated(AcApDocument* doc) override;

private:
    bool m_bAutoAttach;
};

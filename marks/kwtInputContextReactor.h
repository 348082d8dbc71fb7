#pragma once
// A document's drag sequences: the watcher refits nothing between the begin
// and the end of one.

#include "arx/ed/AcEdInputContextReactor.h"

class AcApDocument;

class kwtInputContextReactor : public AcEdInputContextReactor {
public:
    // With attach, adds itself to the document's input-point manager and
    // becomes the reactor of the document's record (which deletes it).
    kwtInputContextReactor(bool attach, AcApDocument* doc);
    ~kwtInputContextReactor() override;
    kwtInputContextReactor(const kwtInputContextReactor&) = delete;
    kwtInputContextReactor& operator=(const kwtInputContextReactor&) = delete;

    void beginDragSequence(const ACHAR* promptString) override;
    void endDragSequence(int returnStatus) override;

private:
    AcApDocument* m_pDocument = nullptr;
};

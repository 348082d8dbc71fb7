#pragma once
// Notifications of a document's input: a reactor added to the document's
// input-point manager hears when a drag sequence begins and ends. Every
// notification does nothing unless overridden.

#include "arx/AdsTypes.h"

#include <vector>

class AcEdInputContextReactor {
public:
    virtual ~AcEdInputContextReactor() = default;

    virtual void beginDragSequence(const ACHAR* promptString) { (void)promptString; }
    virtual void endDragSequence(int returnStatus) { (void)returnStatus; }
};

class AcEdInputPointManager {
public:
    // Each reactor is added at most once.
    void addInputContextReactor(AcEdInputContextReactor* reactor);
    void removeInputContextReactor(AcEdInputContextReactor* reactor);

private:
    friend class DragEvents;
    std::vector<AcEdInputContextReactor*> m_reactors;
};

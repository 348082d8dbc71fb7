#include "hooks/DragEvents.h"

#include "arx/doc/AcApDocument.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdInputContextReactor.h"

std::vector<AcEdInputContextReactor*> DragEvents::ReactorsOf(AcApDocument* doc)
{
    return doc != nullptr ? doc->inputPointManager()->m_reactors : std::vector<AcEdInputContextReactor*>();
}

void DragEvents::Begin(AcApDocument* doc)
{
    for (AcEdInputContextReactor* reactor : ReactorsOf(doc))
        reactor->beginDragSequence(L"");
}

void DragEvents::End(AcApDocument* doc)
{
    for (AcEdInputContextReactor* reactor : ReactorsOf(doc))
        reactor->endDragSequence(RTNORM);
}

int DragEvents::ReactorCount(AcApDocument* doc) { return static_cast<int>(ReactorsOf(doc).size()); }

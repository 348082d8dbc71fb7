#include "marks/kwtDocManagerReactor.h"

#include "marks/kwtInputContextReactor.h"

#include "arx/doc/AcApDocManager.h"

kwtDocManagerReactor::kwtDocManagerReactor(bool attach) : m_bAutoAttach(attach)
{
    if (!attach)
        return;
    if (acDocManager != nullptr)
        acDocManager->addReactor(this);
    else
        m_bAutoAttach = false;
}

kwtDocManagerReactor::~kwtDocManagerReactor()
{
    if (m_bAutoAttach && acDocManager != nullptr)
        acDocManager->removeReactor(this);
}

void kwtDocManagerReactor::documentCreated(AcApDocument* doc)
{
    new kwtInputContextReactor(true, doc); // the document's record owns it
}

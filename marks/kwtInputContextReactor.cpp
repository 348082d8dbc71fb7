#include "marks/kwtInputContextReactor.h"

#include "marks/AsdkDataManager.h"
#include "marks/DocData.h"
#include "marks/QVWatchWinMsg.h"

#include "arx/doc/AcApDocument.h"

kwtInputContextReactor::kwtInputContextReactor(bool attach, AcApDocument* doc)
{
    if (!attach || doc == nullptr)
        return;
    m_pDocument = doc;
    doc->inputPointManager()->addInputContextReactor(this);
    CDocData& record = CDocData::Of(doc);
    kwtInputContextReactor* previous = record.m_pInputContextReactor;
    record.m_pInputContextReactor = this;
    delete previous;
}

kwtInputContextReactor::~kwtInputContextReactor()
{
    if (m_pDocument == nullptr)
        return;
    m_pDocument->inputPointManager()->removeInputContextReactor(this);
    m_pDocument = nullptr;
}

void kwtInputContextReactor::beginDragSequence(const ACHAR*) { CQVWatchWinMsg::Instance()->SetEnabled(0); }

void kwtInputContextReactor::endDragSequence(int) { CQVWatchWinMsg::Instance()->SetEnabled(1); }

#include "marks/kwtDatabaseReactor.h"

#include "marks/DocData.h"
#include "marks/QVWatchWinMsg.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/doc/AcApDocument.h"

kwtDatabaseReactor::kwtDatabaseReactor(bool attach, AcApDocument* doc)
{
    if (!attach || doc == nullptr)
        return;
    m_pDocument = doc;
    doc->database()->addReactor(this);
    CDocData& record = CDocData::Of(doc);
    kwtDatabaseReactor* previous = record.m_pDatabaseReactor;
    record.m_pDatabaseReactor = this;
    delete previous;
}

kwtDatabaseReactor::~kwtDatabaseReactor()
{
    if (m_pDocument == nullptr)
        return;
    if (CDocData::HasRecord(m_pDocument)) {
        CDocData& record = CDocData::Of(m_pDocument);
        if (record.m_pDatabaseReactor == this)
            record.m_pDatabaseReactor = nullptr;
    }
    m_pDocument->database()->removeReactor(this);
    m_pDocument = nullptr;
}

void kwtDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object)
{
    CQVWatchWinMsg::Instance()->BuildingAM(const_cast<AcDbObject*>(object));
}

void kwtDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* object, bool erased)
{
    if (erased)
        CQVWatchWinMsg::Instance()->RemoveAmOfObject(const_cast<AcDbObject*>(object));
}

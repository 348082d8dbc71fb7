#include "marks/DocData.h"

#include "marks/AsdkDataManager.h"
#include "marks/kwtDatabaseReactor.h"
#include "marks/kwtInputContextReactor.h"

namespace {

AsdkDataManager<CDocData>& records()
{
    static AsdkDataManager<CDocData> manager;
    return manager;
}

// Made at load, with the module's static objects.
[[maybe_unused]] AsdkDataManager<CDocData>& g_recordsAtLoad = records();

} // namespace

CDocData::~CDocData()
{
    kwtInputContextReactor* input = m_pInputContextReactor;
    m_pInputContextReactor = nullptr;
    delete input;
    kwtDatabaseReactor* database = m_pDatabaseReactor;
    m_pDatabaseReactor = nullptr;
    delete database;
}

CDocData& CDocData::Current() { return records().docData(); }

CDocData& CDocData::Of(AcApDocument* doc) { return records().docData(doc); }

bool CDocData::HasRecord(AcApDocument* doc) { return records().hasData(doc); }

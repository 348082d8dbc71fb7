#pragma once
// What the floating symbols keep per document: its reactors, the corners of
// its view as the watcher last saw them, and its symbol manager with the
// manager's hidden state, so that each drawing keeps its own symbols.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"

class AcApDocument;
class kwtInputContextReactor;
class kwtDatabaseReactor;

class CDocData {
public:
    CDocData() = default;
    // A copy is a fresh record: reactors are never shared.
    CDocData(const CDocData&) {}
    CDocData& operator=(const CDocData&) = delete;
    ~CDocData();

    // The current document's record, and that of a document.
    static CDocData& Current();
    static CDocData& Of(AcApDocument* doc);
    static bool HasRecord(AcApDocument* doc);

    kwtInputContextReactor* m_pInputContextReactor = nullptr;
    kwtDatabaseReactor* m_pDatabaseReactor = nullptr;
    AcGePoint3d m_ptViewMin;
    AcGePoint3d m_ptViewMax;
    AcDbObjectId m_idManager;
    int m_bHidden = 0;
};

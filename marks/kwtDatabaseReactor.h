#pragma once
// A document's database: the watcher would renew the symbol of a modified
// axis line and drop that of an erased one. The module makes none; symbols
// follow their lines through the refits instead.

#include "arx/db/AcDbDatabaseReactor.h"
#include "arx/rx/AcRxObject.h"

class AcApDocument;

class kwtDatabaseReactor : public AcDbDatabaseReactor, public AcRxObject {
public:
    kwtDatabaseReactor(bool attach, AcApDocument* doc);
    ~kwtDatabaseReactor() override;
    kwtDatabaseReactor(const kwtDatabaseReactor&) = delete;
    kwtDatabaseReactor& operator=(const kwtDatabaseReactor&) = delete;

    void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectErased(const AcDbDatabase* database, const AcDbObject* object, bool erased) override;

private:
    AcApDocument* m_pDocument = nullptr;
};

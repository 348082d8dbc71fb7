#pragma once
// A record of typed groups (a resbuf chain), kept in a dictionary.

#include "arx/db/AcDbObject.h"
#include "arx/db/detail/ResItem.h"
#include "arx/db/detail/SharedResItems.h"

class AcDbXrecord : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbXrecord)

public:
    AcDbXrecord();
    ~AcDbXrecord() override;

    // A new chain of the contents (caller releases it with acutRelRb); null
    // when the record is empty.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* database = nullptr) const;
    // Replaces the contents with a copy of the chain (null empties it).
    // eInvalidResBuf for a group code the record cannot hold.
    Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* database = nullptr);
    Acad::ErrorStatus setFromRbChain(const resbuf* chain, AcDbDatabase* database = nullptr);

    ResItemList items() const { return m_items.list(); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    SharedResItems m_items;
};

#pragma once
// A block: model space, paper space, or a named block definition. Entities
// appended to a record that is not yet in a database are held and become
// resident (in order) when the record is added to its table.

#include "arx/db/AcDbSymbolTableRecord.h"
#include "arx/ge/AcGePoint3d.h"

#include <cstdint>
#include <vector>

class AcDbEntity;
class AcDbBlockTableRecordIterator;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)

public:
    AcDbBlockTableRecord();
    ~AcDbBlockTableRecord() override;

    // Appends a new entity (not in any database). The entity stays open for
    // write; the caller closes it. For a resident record the id is set; for
    // a record not yet added it is null until the record is added.
    // eSelfReference for a block reference that names a layout block or a
    // block that is or contains this one.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);

    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    Acad::ErrorStatus comments(CString& text) const;
    Acad::ErrorStatus setComments(const wchar_t* text);
    bool isAnonymous() const;
    bool isLayout() const;
    // An external reference: the block's flags as a drawing gives them
    // (4 an xref, 8 an overlay) and the path of the drawing it refers to.
    bool isFromExternalReference() const { return (m_blockFlags & 4) != 0; }
    bool isFromOverlayReference() const { return (m_blockFlags & 8) != 0; }
    Acad::ErrorStatus pathName(const wchar_t*& path) const;
    Acad::ErrorStatus setPathName(const wchar_t* path);
    AcDbObjectId getLayoutId() const { return m_layoutId; }

    // The entities in order, erased ones included.
    const std::vector<AcDbObjectId>& entityIds() const { return m_entities; }
    // Entities held until the record is added (not yet resident).
    int numPendingEntities() const { return static_cast<int>(m_pending.size()); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbBlockTableRecord"; }
    void subAddedToDatabase(AcDbDatabase* database) override;

private:
    friend class DxfDatabaseAccess; // the DXF reader (arx/dxf)
    std::vector<AcDbObjectId> m_entities;
    std::vector<AcDbEntity*> m_pending;
    AcGePoint3d m_origin;
    CString m_comments;
    AcDbObjectId m_layoutId;
    int m_blockFlags = 0; // of the BLOCK record read, but the anonymous bit
    CString m_pathName;
    // The handles of the BLOCK and ENDBLK records it was read with, kept for
    // the next save (0 for a block not read from a file).
    std::uint64_t m_beginHandle = 0;
    std::uint64_t m_endHandle = 0;
};

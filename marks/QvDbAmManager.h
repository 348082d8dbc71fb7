#pragma once
// The floating axis symbols of one drawing: one entity in model space on
// "AmLayer" that owns every symbol, draws them, files them inside its own
// record and refits them to the current view. It refuses to be moved,
// copied, exploded, grip-edited or erased (unless erasing is allowed first).
//
// Its DWG record: version (2), symbol count, hidden flag, then one value
// record per symbol. In DXF the same stream is kept as binary chunks.

#include "marks/FixedAmEntity.h"

#include <vector>

class CQvDbActivityMark;

class CQvDbAmManager : public CFixedAmEntity {
    ACRX_DECLARE_MEMBERS(CQvDbAmManager)

public:
    static constexpr Adesk::UInt16 kVersion = 2;
    // The filed count is 16 bits wide.
    static constexpr int kMaxMarks = 65535;

    CQvDbAmManager() = default;
    ~CQvDbAmManager() override;
    CQvDbAmManager(const CQvDbAmManager&) = delete;
    CQvDbAmManager& operator=(const CQvDbAmManager&) = delete;

    int GetHideAm() const { return m_bHideAm; }
    void SetHideAm(int hide);
    // Allows the manager's own erasure (CMD_AM_ERASE sets it before erasing).
    void SetEraseAllowed(int allowed) { m_bEraseAllowed = allowed != 0 ? 1 : 0; }
    // The manager owns the symbols it took: 1. A full manager takes none
    // (logged): 0, and they stay with the caller.
    int AddMark(CQvDbActivityMark* mark);
    int AddMarks(const std::vector<CQvDbActivityMark*>& marks);
    int MarkCount() const { return static_cast<int>(m_arrMarks.size()); }
    const CQvDbActivityMark* MarkAt(int index) const { return m_arrMarks.at(static_cast<std::size_t>(index)); }
    CQvDbActivityMark* MarkAt(int index) { return m_arrMarks.at(static_cast<std::size_t>(index)); }
    // Deletes every symbol.
    void ClearMarks();
    // Deletes the symbol and drops it; false when the manager does not hold it.
    bool RemoveMark(const CQvDbActivityMark* mark);
    // Refits the symbols to the current view (open for write): drops those
    // whose line is gone and all but the first of each line; 0 while
    // hidden, else 1.
    int RefreshByScreen();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subErase(bool erasing) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
    void WriteOwnFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadOwnFields(AcDbDwgFiler* filer);
    void ReadWholeMarks(AcDbDwgFiler* filer, int count);
    void ReadMarkRecords(AcDbDwgFiler* filer, int count);
    bool HasRoomFor(std::size_t count) const;
    void DropDuplicates(const std::vector<AcDbObjectId>& owners);

    int m_bHideAm = 0;
    std::vector<CQvDbActivityMark*> m_arrMarks;
    int m_bEraseAllowed = 0;
};

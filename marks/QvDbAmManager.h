#pragma once
// The floating axis symbols of one drawing: one entity in model space on
// "AmLayer" that owns every symbol.

#include "arx/db/AcDbEntity.h"

#include <vector>

class CQvDbActivityMark;

class CQvDbAmManager : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(CQvDbAmManager)

public:
    CQvDbAmManager() = default;
    ~CQvDbAmManager() override;
    CQvDbAmManager(const CQvDbAmManager&) = delete;
    CQvDbAmManager& operator=(const CQvDbAmManager&) = delete;

    int GetHideAm() const { return m_bHideAm; }
    // Allows the manager's own erasure (CMD_AM_ERASE sets it before erasing).
    void SetEraseAllowed(int allowed);
    int IsEraseAllowed() const { return m_bEraseAllowed; }
    void SetHideAm(int hide);
    // The manager owns the symbol from then on.
    void AddMark(CQvDbActivityMark* mark);
    int MarkCount() const { return static_cast<int>(m_arrMarks.size()); }
    const CQvDbActivityMark* MarkAt(int index) const { return m_arrMarks.at(static_cast<std::size_t>(index)); }
    // Deletes every symbol.
    void ClearMarks();
    // Refits the symbols to the current view; 0 while they are hidden, else 1.
    int RefreshByScreen();

private:
    int m_bHideAm = 0;
    std::vector<CQvDbActivityMark*> m_arrMarks;
    int m_bEraseAllowed = 0;
};

#pragma once
// The watcher of the floating axis symbols: one per module. It finds or
// makes the drawing's symbol manager, hands it new symbols, empties it, and
// hides or shows the symbols.

#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ed/AcEdWinMsgFilter.h"

class CQvDbActivityMark;

class CQVWatchWinMsg {
public:
    // The single watcher, made on the first call.
    static CQVWatchWinMsg* Instance();
    // Deletes the single watcher, removing its window-message filter; the
    // next Instance() makes a new one.
    static void DeleteInstance();
    // The single watcher when it exists, without making it.
    static CQVWatchWinMsg* Existing() { return s_instance; }
    // The window-message filter the watcher installs while its show switch
    // is on; it lets every message pass.
    static bool WinHook(MSG* message);
    virtual ~CQVWatchWinMsg() = default;

    // 1 while the symbols are hidden.
    int IsHidden() const { return m_bHidden; }
    // The on switch of the floating symbols: the suite's ini value
    // Axis/bShowZhowFu (1 when not set), read when the watcher is made.
    int IsShowOn() const { return m_bShow; }
    AcDbObjectId GetAmManagerId() const { return m_idManager; }

    // Hides shown symbols or shows hidden ones; the hidden flag keeps its
    // value when the drawing's manager cannot be had.
    void ToggleHideAm();
    // Finds the drawing's manager again (none when there are several),
    // erases symbols lying loose in model space and empties the manager.
    // 1 when the floating symbols are switched off, else 0.
    int ResetAmManager();
    // Deletes every symbol of the current manager and shows it.
    void ClearAllAmFromManager();
    // Hands the symbols to the drawing's manager, made when there is none;
    // 1 when it took them (it owns them), 0 when they stay with the caller.
    int AddAm2CurAmManager(CQvDbActivityMark* mark);
    int AddAm2CurAmManager(const AcArray<CQvDbActivityMark*>& marks);
    // 1 when the working drawing has a current manager afterwards.
    int EnsureAmManager();

protected:
    // Installs the window-message filter when the show switch is on.
    CQVWatchWinMsg();

private:
    CQVWatchWinMsg(const CQVWatchWinMsg&) = delete;
    CQVWatchWinMsg& operator=(const CQVWatchWinMsg&) = delete;

    static void UnlockAmLayer();
    bool HasManager() const;
    int FindAmManager();
    int CollectAmObjects(AcDbObjectIdArray& managers);
    void EraseStrayMarks();
    int AddToManager(const AcArray<CQvDbActivityMark*>& marks);

    AcDbObjectIdArray m_arrStrayMarks;
    int m_bEnabled = 1;
    int m_bHidden = 0;
    int m_bSkipOnce = 0;
    int m_bShow = 1;
    AcDbObjectId m_idManager;

    static CQVWatchWinMsg* s_instance;
};

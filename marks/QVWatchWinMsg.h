#pragma once
// The watcher of the floating axis symbols: one per module. Its window-
// message filter refits the symbols of the current drawing after each pan
// and zoom; it finds or makes the drawing's symbol manager, hands it new
// symbols, empties it, and hides or shows the symbols.
//
// The manager and its hidden state belong to a drawing: they are kept in
// the drawing's record (CDocData), and the watcher's fields mirror those of
// the current document at every operation.

#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "win/WinUser.h"

#include <map>

class AcDbObject;
class CQvDbActivityMark;
class CQvDbAmManager;
template <class T>
class TQvAcDbOpenAcTion;

class CQVWatchWinMsg {
public:
    // The single watcher, made on the first call.
    static CQVWatchWinMsg* Instance();
    // Deletes the single watcher; the next Instance() makes a new one.
    static void DeleteInstance();
    virtual ~CQVWatchWinMsg();

    // The filter of the host's messages; always false: every message goes on.
    static bool WinHook(MSG* message);
    // Install and remove the filter (idempotent); true when it changed.
    static bool InstallFilter();
    static bool RemoveFilter();
    // The corners of the current view.
    static void GetViewCorners(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);

    // 1 while the symbols are hidden.
    int IsHidden();
    // The on switch of the floating symbols (the ini value).
    int IsShowOn() const { return m_bShow; }
    int IsEnabled() const { return m_bEnabled; }
    int IsSkipOnce() const { return m_bSkipOnce; }
    void SetEnabled(int enabled) { m_bEnabled = enabled; }
    void SetSkipOnce(int skip) { m_bSkipOnce = skip; }
    AcDbObjectId GetAmManagerId();

    // Refits the symbols of the current manager.
    void UpdateByScreen();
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
    // The symbol of an axis object: made, or its text renewed; 1 when done.
    int BuildingAM(AcDbObject* object);
    // Drops the symbol of an erased axis object; 1 when one was dropped.
    int RemoveAmOfObject(AcDbObject* object);
    // 1 for an object with a readable axis tag of an axis line.
    static int IsAxisObject(AcDbObject* object);

protected:
    CQVWatchWinMsg();

private:
    CQVWatchWinMsg(const CQVWatchWinMsg&) = delete;
    CQVWatchWinMsg& operator=(const CQVWatchWinMsg&) = delete;

    static void UnlockAmLayer();
    // The current document's manager and hidden state into the fields.
    void LoadDocState();
    void SetManagerId(AcDbObjectId id);
    void SetHiddenState(int hidden);
    bool HasManager();
    bool OpenManager(TQvAcDbOpenAcTion<CQvDbAmManager>& open, CQvDbAmManager*& manager, const wchar_t* failure);
    int FindAmManager();
    int CollectAmObjects(AcDbObjectIdArray& managers);
    void EraseStrayMarks();
    int EraseStrayMark(AcDbObjectId id);
    int AddToManager(const AcArray<CQvDbActivityMark*>& marks, const wchar_t* failure);
    // The view check of the filter: refits when a corner moved.
    void CheckView(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight);
    void RefitUnderLock();
    static void UpdatePixelArea(const AcGePoint3d& center);
    static void Refresh3DComponents();

    AcDbObjectIdArray m_arrStrayMarks;
    int m_bEnabled = 1;
    int m_bHidden = 0;
    int m_bSkipOnce = 0;
    int m_bShow = 1;
    AcDbObjectId m_idManager;
    std::map<const AcDbObject*, CQvDbActivityMark*> m_mapObjToMark;

    static CQVWatchWinMsg* s_instance;
    static int s_wheelCount;
};

#pragma once
// Tables and macro lists laid out by hand.
// clang-format off
// MFC's command target with its message maps. A map is a table of entries,
// each a message (with a notification code and a control id range for
// WM_COMMAND and WM_NOTIFY) and a thunk that calls the handler; it is
// chained to the map of the base class it names.

#include "mfc/Object.h"
#include "win/WinUser.h"

class CCmdTarget;

using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    ~CCmdTarget() override = default;

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    // The first entry on the map chain for the message, code and id; null when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
    // Runs the WM_COMMAND handler of the command id and code; FALSE when none handles it.
    virtual BOOL OnCmdMsg(UINT id, int code, LRESULT* result);
};

#define DECLARE_MESSAGE_MAP()                                                                                  \
protected:                                                                                                     \
    static const AFX_MSGMAP* GetThisMessageMap();                                                              \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                 \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                          \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                            \
    {                                                                                                          \
        using ThisClass [[maybe_unused]] = theClass;                                                           \
        using TheBaseClass = baseClass;                                                                        \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                                      \
    {0, 0, 0, 0, nullptr}                                                                                      \
    }                                                                                                          \
    ;                                                                                                          \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};                             \
    return &map;                                                                                               \
    }

#define AFX_THUNK(...) [](CCmdTarget* target, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam) -> LRESULT { \
    [[maybe_unused]] auto* self = static_cast<ThisClass*>(target);                                             \
    __VA_ARGS__                                                                                                \
}

#define ON_MESSAGE(message, memberFxn) {message, 0, 0, 0, AFX_THUNK(return self->memberFxn(wParam, lParam);)},
#define ON_COMMAND(id, memberFxn)                                                                              \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), AFX_THUNK(self->memberFxn(); return 0;)},
#define ON_CONTROL(code, id, memberFxn)                                                                        \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),                        \
     AFX_THUNK(self->memberFxn(); return 0;)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn)                                                                         \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),                         \
     AFX_THUNK(LRESULT result = 0; self->memberFxn(reinterpret_cast<NMHDR*>(lParam), &result); return result;)},
#define ON_WM_SIZE()                                                                                           \
    {WM_SIZE, 0, 0, 0,                                                                                         \
     AFX_THUNK(self->OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<UINT_PTR>(lParam)),                  \
                            HIWORD(static_cast<UINT_PTR>(lParam)));                                            \
               return 0;)},
#define ON_WM_RBUTTONDOWN()                                                                                    \
    {WM_RBUTTONDOWN, 0, 0, 0,                                                                                  \
     AFX_THUNK(self->OnRButtonDown(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
               return 0;)},
#define ON_WM_LBUTTONDOWN()                                                                                    \
    {WM_LBUTTONDOWN, 0, 0, 0,                                                                                  \
     AFX_THUNK(self->OnLButtonDown(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
               return 0;)},
#define ON_WM_CTLCOLOR()                                                                                       \
    {WM_CTLCOLORSTATIC, 0, 0, 0,                                                                               \
     AFX_THUNK(return reinterpret_cast<LRESULT>(self->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), \
                                                                 CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), \
                                                                 CTLCOLOR_STATIC));)},
// clang-format on

#pragma once
// Drives the headless dialogs the way a user would: every input goes in as
// the window messages a key press or a click makes, through the message
// pump, the pre-translation walk from the focused window up, the control's
// own procedure and the notification to its parent. After each input the
// driver pumps the posted messages. Tests and the command-line host's
// scripts use it alike.
//
// Modal dialogs, popup menus and file dialogs take their answers from
// queues filled beforehand: a DoModal runs the next queued script on the
// dialog it made, a tracked menu returns the next queued choice, a file
// dialog the next queued path. An empty queue answers as a user who
// dismisses: the modal dialog is cancelled (IDCANCEL through the dialog's
// own cancel handling), the menu chooses nothing, the file dialog cancels.

#include "mfc/String.h"
#include "win/WinUser.h"

#include <functional>
#include <vector>

class DialogDriver {
public:
    struct Control {
        HWND window = nullptr;
        int id = 0;
        CString className;
        CString text;
        int check = 0;
        bool visible = false;
        bool enabled = false;
        bool focused = false;
        int depth = 0;         // 1 for a direct child of the dialog
        int invalidations = 0; // InvalidateRect calls so far
    };

    // Visible top-level dialogs, in creation order; the last is the newest.
    static std::vector<HWND> Dialogs();
    static HWND ActiveDialog();
    // The control of that id under the window, searched depth first through
    // child dialogs; a visible one is preferred. Null when there is none.
    static HWND FindControl(HWND dialog, int id);
    // Every window under the dialog, in template order, depth first.
    static std::vector<Control> List(HWND dialog);
    // One line per window of List: "id class "text" [checked] [hidden] [disabled] [focus]",
    // indented by depth; without withHidden, hidden windows and what they
    // hold are left out.
    static CString Describe(HWND dialog, bool withHidden = true);
    // The window's text; a tab control's is its captions, "A | [B] | C",
    // the selected one in brackets.
    static CString GetText(HWND window);
    static int GetCheck(HWND window);

    // Focus, then the keys and characters; each call pumps afterwards.
    static void Focus(HWND window);
    // Focuses the window, selects an edit's whole text, and types each
    // character as WM_CHAR to the focused window.
    static void Type(HWND window, const CString& text);
    // A key-down of the virtual key to the focused window.
    static void PressKey(UINT virtualKey);
    // A left click: a button clicks, a list box chooses the item under the
    // point, a tab control the tab under the point, a table the cell.
    static void Click(HWND window);
    static void ClickAt(HWND window, int x, int y);
    static void RightClickAt(HWND window, int x, int y);
    // The clicks that choose list item or tab index (fixed item heights and tab widths).
    static void ChooseItem(HWND listBox, int index);
    static void ChooseTab(HWND tabControl, int index);

    // Dispatches the posted messages through the pre-translation walk;
    // answers how many it dispatched.
    static int Pump();

    // Scripted answers.
    static void QueueModal(std::function<void(HWND dialog)> script);
    static void QueueMenuChoice(UINT id); // 0 chooses nothing
    static void QueueFileName(const CString& path);
    static void QueueFileCancel();
    static void SetCursorPos(int x, int y);
    // The items of every menu tracked so far: "id text" per item.
    static const std::vector<std::vector<CString>>& TrackedMenus();

    // Destroys every window and empties the queues.
    static void Reset();

    // Called by the class library and the window manager.
    static bool TakeModalScript(std::function<void(HWND)>& script);
    static UINT TakeMenuChoice(const std::vector<CString>& items);
    // 1 with the path, 0 for a cancel (also when none is queued).
    static int TakeFileName(CString& path);
};

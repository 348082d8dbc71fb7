#pragma once
// The script words that drive the module's dialogs through the dialog
// driver: DIALOG (list, text, type, key, click, cell, rclick, tab, item),
// MENU, FILE, FLOORS, ANSWER, PENDING, PUMP, PREVIEW and MODAL { ... }.
// Each acts on the newest visible dialog; the rest of the script line is
// the word's argument.

#include "mfc/String.h"

#include <vector>

class DialogCommands {
public:
    static void Register(const wchar_t* group);
    // Runs one line of words ("dialog click 264"); false with a message
    // when it cannot be done.
    static bool RunLine(const CString& line);

private:
    static bool RunDialog(const std::vector<CString>& words);
    static bool RunWord(const CString& word, const CString& rest);
    // The rest of the script line after the command word.
    static CString ReadArgument();
    static void Dialog();
    static void Menu();
    static void File();
    static void Floors();
    static void Answer();
    static void Pending();
    static void Pump();
    static void Preview();
    static void Modal();
};

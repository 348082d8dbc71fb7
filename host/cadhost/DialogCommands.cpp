#include "DialogCommands.h"

#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdCommandStack.h"
#include "hooks/DialogDriver.h"
#include "hooks/InputQueue.h"
#include "logicdata/UIFunction.h"
#include "mfc/Wnd.h"
#include "vectorview/VectorViewImage.h"
#include "virtualgrid/VirtualGridCtrl.h"
#include "wqui/WQ_UIFunction.h"

#include <cwchar>

namespace {

std::vector<CString> splitWords(const CString& line, int maxWords)
{
    std::vector<CString> words;
    int at = 0;
    const int length = line.GetLength();
    while (at < length) {
        while (at < length && line[at] == L' ')
            ++at;
        if (at >= length)
            break;
        if (static_cast<int>(words.size()) == maxWords - 1) {
            words.push_back(line.Mid(at));
            break;
        }
        int end = line.Find(L' ', at);
        if (end < 0)
            end = length;
        words.push_back(line.Mid(at, end - at));
        at = end;
    }
    return words;
}

CString spaced(const CString& list)
{
    CString text = list;
    text.Replace(L",", L" ");
    return text;
}

bool fail(const CString& message)
{
    HostSession::Instance().Fail(message);
    return false;
}

bool toInt(const CString& text, int& value)
{
    wchar_t* end = nullptr;
    const long number = std::wcstol(text.GetString(), &end, 10);
    if (text.IsEmpty() || end == nullptr || *end != L'\0')
        return false;
    value = static_cast<int>(number);
    return true;
}

HWND activeDialog()
{
    const HWND dialog = DialogDriver::ActiveDialog();
    if (dialog == nullptr)
        fail(L"no dialog is open");
    return dialog;
}

// A control of the newest dialog by id, or by its caption among the visible ones.
HWND findControl(const CString& key)
{
    const HWND dialog = activeDialog();
    if (dialog == nullptr)
        return nullptr;
    int id = 0;
    HWND control = toInt(key, id) ? DialogDriver::FindControl(dialog, id) : nullptr;
    if (control == nullptr && id == 0) {
        for (const DialogDriver::Control& item : DialogDriver::List(dialog)) {
            if (item.visible && item.text == key) {
                control = item.window;
                break;
            }
        }
    }
    if (control == nullptr)
        fail(L"no control " + key + L" in the dialog");
    return control;
}

bool pressKey(const CString& name)
{
    static const struct {
        const wchar_t* name;
        UINT key;
    } keys[] = {{L"enter", VK_RETURN}, {L"tab", VK_TAB},   {L"esc", VK_ESCAPE},
                {L"up", VK_UP},        {L"down", VK_DOWN}, {L"left", VK_LEFT},
                {L"right", VK_RIGHT},  {L"back", VK_BACK}, {L"delete", VK_DELETE}};
    for (const auto& key : keys) {
        if (name.CompareNoCase(key.name) == 0) {
            DialogDriver::PressKey(key.key);
            return true;
        }
    }
    return fail(L"unknown key " + name);
}

bool clickCell(HWND table, const CString& column, const CString& row)
{
    int c = 0;
    int r = 0;
    auto* grid = dynamic_cast<CVirtualGridCtrl*>(CWnd::FromHandlePermanent(table));
    if (grid == nullptr || !toInt(column, c) || !toInt(row, r))
        return fail(L"no table cell " + column + L" " + row);
    const CPoint centre = grid->GetCellCentre(CGridCell(c, r));
    DialogDriver::ClickAt(table, centre.x, centre.y);
    return true;
}

} // namespace

void DialogCommands::Register(const wchar_t* group)
{
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(group, L"DIALOG", L"DIALOG", ACRX_CMD::MODAL, Dialog);
    stack->addCommand(group, L"MENU", L"MENU", ACRX_CMD::MODAL, Menu);
    stack->addCommand(group, L"FILE", L"FILE", ACRX_CMD::MODAL, File);
    stack->addCommand(group, L"FLOORS", L"FLOORS", ACRX_CMD::MODAL, Floors);
    stack->addCommand(group, L"ANSWER", L"ANSWER", ACRX_CMD::MODAL, Answer);
    stack->addCommand(group, L"PENDING", L"PENDING", ACRX_CMD::MODAL, Pending);
    stack->addCommand(group, L"PUMP", L"PUMP", ACRX_CMD::MODAL, Pump);
    stack->addCommand(group, L"PREVIEW", L"PREVIEW", ACRX_CMD::MODAL, Preview);
    stack->addCommand(group, L"MODAL", L"MODAL", ACRX_CMD::MODAL, Modal);
}

CString DialogCommands::ReadArgument()
{
    InputQueue::Answer answer;
    if (!InputQueue::Take(answer) || answer.kind != InputQueue::Answer::kText)
        return CString();
    return answer.text;
}

bool DialogCommands::RunLine(const CString& line)
{
    const std::vector<CString> words = splitWords(line, 2);
    if (words.empty())
        return true;
    return RunWord(words[0], words.size() > 1 ? words[1] : CString());
}

bool DialogCommands::RunWord(const CString& word, const CString& rest)
{
    if (word.CompareNoCase(L"dialog") == 0)
        return RunDialog(splitWords(rest, 3));
    if (word.CompareNoCase(L"menu") == 0) {
        int id = 0;
        if (rest.CompareNoCase(L"none") != 0 && !toInt(rest, id))
            return fail(L"menu takes a command id or none");
        DialogDriver::QueueMenuChoice(static_cast<UINT>(id));
        return true;
    }
    if (word.CompareNoCase(L"file") == 0) {
        if (rest.CompareNoCase(L"cancel") == 0)
            DialogDriver::QueueFileCancel();
        else
            DialogDriver::QueueFileName(rest);
        return true;
    }
    if (word.CompareNoCase(L"floors") == 0) {
        if (rest.CompareNoCase(L"cancel") == 0)
            return true;
        CArray<int> floors;
        for (const CString& part : splitWords(spaced(rest), 1000)) {
            int floor = 0;
            if (!toInt(part, floor))
                return fail(L"floors takes floor ids separated by commas");
            floors.Add(floor);
        }
        WQ_UIFunction::QueueFloorChoice(floors);
        return true;
    }
    if (word.CompareNoCase(L"answer") == 0) {
        static const struct {
            const wchar_t* name;
            int answer;
        } answers[] = {{L"ok", IDOK}, {L"cancel", IDCANCEL}, {L"yes", IDYES}, {L"no", IDNO}};
        for (const auto& answer : answers) {
            if (rest.CompareNoCase(answer.name) == 0) {
                MessageBoxLog::QueueAnswer(answer.answer);
                return true;
            }
        }
        return fail(L"answer takes ok, cancel, yes or no");
    }
    if (word.CompareNoCase(L"pending") == 0) {
        InputQueue::SetInputPending(true);
        return true;
    }
    if (word.CompareNoCase(L"pump") == 0) {
        DialogDriver::Pump();
        return true;
    }
    if (word.CompareNoCase(L"preview") == 0) {
        const HWND view = findControl(L"228");
        if (view == nullptr)
            return false;
        CString error;
        if (CVectorViewImage::Save(view, rest, &error) == 0)
            return fail(L"the preview cannot be written: " + error);
        acutPrintf(L"\nPreview written to %s.", rest.GetString());
        return true;
    }
    return fail(L"unknown dialog word " + word);
}

bool DialogCommands::RunDialog(const std::vector<CString>& words)
{
    if (words.empty())
        return fail(L"dialog takes a verb");
    const CString& verb = words[0];
    const auto arg = [&words](std::size_t i) { return i < words.size() ? words[i] : CString(); };
    if (verb.CompareNoCase(L"list") == 0) {
        const bool all = arg(1).CompareNoCase(L"all") == 0;
        if (!all && !arg(1).IsEmpty())
            return fail(L"dialog list takes nothing or \"all\", not " + arg(1));
        for (const HWND dialog : DialogDriver::Dialogs()) {
            CString caption = DialogDriver::GetText(dialog);
            acutPrintf(L"\n[%s]\n%s", caption.GetString(), DialogDriver::Describe(dialog, all).GetString());
        }
        return true;
    }
    if (verb.CompareNoCase(L"key") == 0)
        return pressKey(arg(1));
    const HWND control = findControl(arg(1));
    if (control == nullptr)
        return false;
    if (verb.CompareNoCase(L"text") == 0) {
        acutPrintf(L"\n%s", DialogDriver::GetText(control).GetString());
        return true;
    }
    if (verb.CompareNoCase(L"type") == 0) {
        DialogDriver::Type(control, arg(2)); // spaces included
        return true;
    }
    if (verb.CompareNoCase(L"click") == 0) {
        DialogDriver::Click(control);
        return true;
    }
    const std::vector<CString> pair = splitWords(arg(2), 2);
    const CString x = pair.size() > 0 ? pair[0] : CString();
    const CString y = pair.size() > 1 ? pair[1] : CString();
    if (verb.CompareNoCase(L"cell") == 0)
        return clickCell(control, x, y);
    int first = 0;
    int second = 0;
    if (verb.CompareNoCase(L"rclick") == 0) {
        if (!toInt(x, first) || !toInt(y, second))
            return fail(L"dialog rclick takes a control and x y");
        DialogDriver::RightClickAt(control, first, second);
        return true;
    }
    if (verb.CompareNoCase(L"tab") == 0 || verb.CompareNoCase(L"item") == 0) {
        if (!toInt(x, first))
            return fail(L"dialog " + verb + L" takes a control and an index");
        if (verb.CompareNoCase(L"tab") == 0)
            DialogDriver::ChooseTab(control, first);
        else
            DialogDriver::ChooseItem(control, first);
        return true;
    }
    return fail(L"unknown dialog verb " + verb);
}

void DialogCommands::Dialog() { RunWord(L"dialog", ReadArgument()); }
void DialogCommands::Menu() { RunWord(L"menu", ReadArgument()); }
void DialogCommands::File() { RunWord(L"file", ReadArgument()); }
void DialogCommands::Floors() { RunWord(L"floors", ReadArgument()); }
void DialogCommands::Answer() { RunWord(L"answer", ReadArgument()); }
void DialogCommands::Pending() { RunWord(L"pending", CString()); }
void DialogCommands::Pump() { RunWord(L"pump", CString()); }
void DialogCommands::Preview() { RunWord(L"preview", ReadArgument()); }

void DialogCommands::Modal()
{
    if (ReadArgument() != L"{") {
        fail(L"modal takes { on its line, then one line of words each, then }");
        return;
    }
    std::vector<CString> lines;
    for (;;) {
        InputQueue::Answer answer;
        if (!InputQueue::Take(answer) || answer.kind != InputQueue::Answer::kText) {
            fail(L"modal { without its }");
            return;
        }
        const CString line = CString(answer.text).Trim();
        if (line == L"}")
            break;
        lines.push_back(line);
    }
    DialogDriver::QueueModal([lines](HWND) {
        for (const CString& line : lines)
            RunLine(line);
    });
}

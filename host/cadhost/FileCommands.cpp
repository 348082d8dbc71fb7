#include "FileCommands.h"

#include "DrawnOverlay.h"
#include "FileNamePrompt.h"
#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "hooks/DrawingSave.h"

#include <memory>

namespace {

// A file name typed in full, spaces included; false on Esc or a bare Enter.
bool askFileName(const wchar_t* prompt, CString& path) { return FileNamePrompt::Ask(prompt, path) && !path.IsEmpty(); }

// why names the file: "a.dxf: the file is read-only".
void cannotSave(const CString& why)
{
    acutPrintf(L"\nCannot save %s.", why.GetString());
    HostSession::Instance().Fail(L"cannot save " + why);
}

} // namespace

void FileCommands::Register(const wchar_t* group)
{
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(group, L"NEW", L"NEW", ACRX_CMD::MODAL, New);
    stack->addCommand(group, L"OPEN", L"OPEN", ACRX_CMD::MODAL, Open);
    stack->addCommand(group, L"SAVE", L"SAVE", ACRX_CMD::MODAL, Save);
    stack->addCommand(group, L"SAVEAS", L"SAVEAS", ACRX_CMD::MODAL, SaveAs);
    stack->addCommand(group, L"QUIT", L"QUIT", ACRX_CMD::MODAL, Quit);
}

bool FileCommands::OpenDrawing(const CString& path)
{
    auto database = std::make_unique<AcDbDatabase>(false, true);
    if (database->dxfIn(path.GetString()) != Acad::eOk)
        return false;
    acDocManager->addDocument(database.release(), true, path);
    return true;
}

void FileCommands::New() { acDocManager->appContextNewDocument(nullptr); }

void FileCommands::Open()
{
    CString path;
    if (!askFileName(L"\nEnter name of drawing to open: ", path))
        return;
    if (!OpenDrawing(path)) {
        acutPrintf(L"\nCannot open \"%s\".", path.GetString());
        HostSession::Instance().Fail(L"cannot open " + path);
    }
}

void FileCommands::SaveTo(const CString& path)
{
    AcApDocument* doc = curDoc();
    if (doc == nullptr) {
        cannotSave(path + L": no drawing is open");
        return;
    }
    CString error;
    if (!DrawingSave::Save(doc->database(), path, DrawnOverlay::PathFor(path), DrawnOverlay::Text(doc->database()),
                           error)) {
        cannotSave(error);
        return;
    }
    acutPrintf(L"\nSaved \"%s\".", path.GetString());
}

void FileCommands::Save()
{
    AcApDocument* doc = curDoc();
    const CString name = doc != nullptr ? doc->fileName() : L"";
    if (name.GetLength() > 4 && name.Right(4).CompareNoCase(L".dxf") == 0)
        SaveTo(name);
    else
        SaveAs();
}

void FileCommands::SaveAs()
{
    CString path;
    if (askFileName(L"\nSave drawing as (DXF): ", path))
        SaveTo(path);
}

void FileCommands::Quit() { HostSession::Instance().Quit(); }

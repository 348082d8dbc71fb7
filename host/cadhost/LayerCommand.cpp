#include "LayerCommand.h"

#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"

#include <functional>

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The typed text up to a space, as the command line ends an entry there;
// false on Esc, which cancels the command.
bool askText(const wchar_t* prompt, CString& text)
{
    wchar_t typed[kAcEdInputMax] = L"";
    if (acedGetString(0, prompt, typed) != RTNORM) {
        HostSession::Instance().MarkCancelled();
        return false;
    }
    text = typed;
    return true;
}

// Runs change on each layer named in the list; a name the drawing lacks is
// reported and skipped.
void forEachLayer(const CString& names, const std::function<void(AcDbLayerTableRecord*)>& change)
{
    int start = 0;
    for (CString name = names.Tokenize(L",", start); start >= 0; name = names.Tokenize(L",", start)) {
        name.Trim();
        AcDbLayerTable* table = nullptr;
        AcDbLayerTableRecord* layer = nullptr;
        if (working() == nullptr || working()->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
            return;
        const Acad::ErrorStatus found = table->getAt(name.GetString(), layer, AcDb::kForWrite);
        table->close();
        if (found != Acad::eOk) {
            acutPrintf(L"\nCannot find layer \"%s\".", name.GetString());
            continue;
        }
        change(layer);
        layer->close();
    }
}

} // namespace

void LayerCommand::Register(const wchar_t* group)
{
    acedRegCmds->addCommand(group, L"-LAYER", L"-LAYER", ACRX_CMD::TRANSPARENT, Run);
}

void LayerCommand::Run()
{
    for (;;) {
        acedInitGet(0, L"Lock Unlock Color Set");
        wchar_t option[kAcEdInputMax] = L"";
        const int status = acedGetKword(L"\nEnter an option [Lock/Unlock/Color/Set]: ", option);
        if (status != RTNORM) {
            if (status == RTCAN)
                HostSession::Instance().MarkCancelled();
            return;
        }
        const CString chosen = option;
        const bool went = chosen == L"Lock"     ? Lock(true)
                          : chosen == L"Unlock" ? Lock(false)
                          : chosen == L"Color"  ? Color()
                                                : Set();
        if (!went)
            return;
    }
}

bool LayerCommand::Lock(bool locked)
{
    CString names;
    if (!askText(locked ? L"\nEnter name list of layer(s) to lock: " : L"\nEnter name list of layer(s) to unlock: ",
                 names))
        return false;
    forEachLayer(names, [locked](AcDbLayerTableRecord* layer) { layer->setIsLocked(locked); });
    return true;
}

bool LayerCommand::Color()
{
    int index = 0;
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    for (;;) {
        const int status = acedGetInt(L"\nEnter color number (1-255): ", &index);
        if (status != RTNORM) {
            HostSession::Instance().MarkCancelled();
            return false;
        }
        if (index <= 255)
            break;
        acutPrintf(L"\nRequires an integer between 1 and 255.");
        acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    }
    CString names;
    if (!askText(L"\nEnter name list of layer(s) for color: ", names))
        return false;
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(index));
    forEachLayer(names, [&color](AcDbLayerTableRecord* layer) { layer->setColor(color); });
    return true;
}

bool LayerCommand::Set()
{
    CString name;
    if (!askText(L"\nEnter layer name to make current: ", name))
        return false;
    name.Trim();
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (working() != nullptr && working()->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt(name.GetString(), id);
        table->close();
    }
    if (id.isNull() || working()->setClayer(id) != Acad::eOk)
        acutPrintf(L"\nCannot find layer \"%s\".", name.GetString());
    return true;
}

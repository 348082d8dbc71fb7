#include "arx/ed/AcEdCommand.h"

#include "arx/db/AcDbObjectId.h"
#include "arx/ed/SelectionSetTable.h"
#include "hooks/CommandRecord.h"

#include <cstdarg>

namespace {

// Reads the value of one item; false for a type the stand-in does not know.
bool readItem(int type, va_list& args, CommandRecord::Item& item)
{
    switch (type) {
    case RTSTR: {
        const ACHAR* text = va_arg(args, const ACHAR*);
        item.text = text != nullptr ? text : L"";
        return true;
    }
    case RTPOINT:
    case RT3DPOINT: {
        const ads_real* p = va_arg(args, const ads_real*);
        item.point = AcGePoint3d(p[0], p[1], type == RT3DPOINT ? p[2] : 0.0);
        return true;
    }
    case RTENAME: {
        const std::int64_t* name = va_arg(args, const std::int64_t*);
        ads_name ename = {name[0], name[1]};
        AcDbObjectId id;
        if (acdbGetObjectId(id, ename) == Acad::eOk)
            item.ids.append(id);
        return true;
    }
    case RTPICKS: {
        const std::int64_t* name = va_arg(args, const std::int64_t*);
        const ads_name ss = {name[0], name[1]};
        if (const AcDbObjectIdArray* members = SelectionSetTable::Find(ss))
            item.ids = *members;
        return true;
    }
    case RTREAL:
        item.real = va_arg(args, double);
        return true;
    case RTSHORT:
        item.real = va_arg(args, int);
        return true;
    default:
        return false;
    }
}

} // namespace

int acedCommand(int rtype, ...)
{
    CommandRecord::Items items;
    va_list args;
    va_start(args, rtype);
    for (int type = rtype; type != RTNONE && type != 0; type = va_arg(args, int)) {
        CommandRecord::Item item;
        item.type = type;
        if (!readItem(type, args, item)) {
            va_end(args);
            return RTERROR;
        }
        items.push_back(item);
    }
    va_end(args);
    return CommandRecord::Run(items);
}

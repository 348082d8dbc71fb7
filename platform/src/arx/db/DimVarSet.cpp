#include "arx/db/detail/DimVarSet.h"
// Tables and macro lists laid out by hand.
// clang-format off

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"

namespace {

enum class VarKind { kDouble, kInt, kBool, kColor, kBlock, kId, kString };

struct VarInfo {
    const wchar_t* name;
    int code;
    VarKind kind;
};

const VarInfo kVars[DimVarSet::kVarCount] = {
#define QV_DIMVAR_INFO_D(N, n, code, def) {L## #n, code, VarKind::kDouble},
#define QV_DIMVAR_INFO_I(N, n, code, def) {L## #n, code, VarKind::kInt},
#define QV_DIMVAR_INFO_B(N, n, code, def) {L## #n, code, VarKind::kBool},
#define QV_DIMVAR_INFO_C(N, n, code, def) {L## #n, code, VarKind::kColor},
#define QV_DIMVAR_INFO_K(N, n, code, def) {L## #n, code, VarKind::kBlock},
#define QV_DIMVAR_INFO_O(N, n, code, def) {L## #n, code, VarKind::kId},
#define QV_DIMVAR_INFO_S(N, n, code, def) {L## #n, code, VarKind::kString},
    QV_DIMVARS_DOUBLE(QV_DIMVAR_INFO_D) QV_DIMVARS_INT(QV_DIMVAR_INFO_I) QV_DIMVARS_BOOL(QV_DIMVAR_INFO_B)
    QV_DIMVARS_COLOR(QV_DIMVAR_INFO_C) QV_DIMVARS_BLOCK(QV_DIMVAR_INFO_K) QV_DIMVARS_ID(QV_DIMVAR_INFO_O)
    QV_DIMVARS_STRING(QV_DIMVAR_INFO_S)
};

} // namespace

DimVarSet::DimVarSet()
{
    dimclrd.setByBlock();
    dimclre.setByBlock();
    dimclrt.setByBlock();
    dimtfillclr.setByBlock();
}

int DimVarSet::dxfCode(Var var) { return kVars[var].code; }

const wchar_t* DimVarSet::name(Var var) { return kVars[var].name; }

bool DimVarSet::varOfCode(int code, Var& var)
{
    for (int i = 0; i < kVarCount; ++i) {
        if (kVars[i].code == code) {
            var = static_cast<Var>(i);
            return true;
        }
    }
    return false;
}

AcDbObjectId DimVarSet::resolve(const DimBlockRef& ref, AcDbDatabase* database)
{
    if (!ref.id.isNull() || ref.name.IsEmpty() || database == nullptr)
        return ref.id;
    const AcDbObject::InternalRead internal;
    const AcDbBlockTable* blocks = AcDbBlockTable::cast(database->objectAt(database->blockTableId()));
    AcDbObjectId id;
    if (blocks == nullptr || blocks->getAt(ref.name.GetString(), id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

ResItem DimVarSet::item(Var var, AcDbDatabase* database) const
{
    const int code = kVars[var].code;
    switch (var) {
#define QV_DIMVAR_ITEM_D(N, n, c, def) case k##N: return ResItem::ofReal(code, n);
#define QV_DIMVAR_ITEM_I(N, n, c, def) case k##N: return ResItem::ofInt(code, n);
#define QV_DIMVAR_ITEM_B(N, n, c, def) case k##N: return ResItem::ofInt(code, n ? 1 : 0);
#define QV_DIMVAR_ITEM_C(N, n, c, def) case k##N: return ResItem::ofInt(code, n.colorIndex());
#define QV_DIMVAR_ITEM_K(N, n, c, def) case k##N: return ResItem::ofId(code, resolve(n, database));
#define QV_DIMVAR_ITEM_O(N, n, c, def) case k##N: return ResItem::ofId(code, n);
#define QV_DIMVAR_ITEM_S(N, n, c, def) case k##N: return ResItem::ofString(code, n);
        QV_DIMVARS_DOUBLE(QV_DIMVAR_ITEM_D) QV_DIMVARS_INT(QV_DIMVAR_ITEM_I) QV_DIMVARS_BOOL(QV_DIMVAR_ITEM_B)
        QV_DIMVARS_COLOR(QV_DIMVAR_ITEM_C) QV_DIMVARS_BLOCK(QV_DIMVAR_ITEM_K) QV_DIMVARS_ID(QV_DIMVAR_ITEM_O)
        QV_DIMVARS_STRING(QV_DIMVAR_ITEM_S)
    case kVarCount:
        break;
    }
    return ResItem();
}

bool DimVarSet::setFromItem(const ResItem& item)
{
    Var var = kVarCount;
    if (!varOfCode(item.code, var))
        return false;
    switch (var) {
#define QV_DIMVAR_SET_D(N, n, c, def) case k##N: n = item.real; break;
#define QV_DIMVAR_SET_I(N, n, c, def) case k##N: n = static_cast<int>(item.integer); break;
#define QV_DIMVAR_SET_B(N, n, c, def) case k##N: n = item.integer != 0; break;
#define QV_DIMVAR_SET_C(N, n, c, def) case k##N: if (n.setColorIndex(static_cast<Adesk::UInt16>(item.integer)) != Acad::eOk) return false; break;
#define QV_DIMVAR_SET_K(N, n, c, def) case k##N: n = DimBlockRef{item.id, CString()}; break;
#define QV_DIMVAR_SET_O(N, n, c, def) case k##N: n = item.id; break;
#define QV_DIMVAR_SET_S(N, n, c, def) case k##N: n = item.text; break;
        QV_DIMVARS_DOUBLE(QV_DIMVAR_SET_D) QV_DIMVARS_INT(QV_DIMVAR_SET_I) QV_DIMVARS_BOOL(QV_DIMVAR_SET_B)
        QV_DIMVARS_COLOR(QV_DIMVAR_SET_C) QV_DIMVARS_BLOCK(QV_DIMVAR_SET_K) QV_DIMVARS_ID(QV_DIMVAR_SET_O)
        QV_DIMVARS_STRING(QV_DIMVAR_SET_S)
    case kVarCount:
        return false;
    }
    markSet(var);
    return true;
}

void DimVarSet::forEach(bool onlySet, const std::function<void(Var)>& visit) const
{
    for (int i = 0; i < kVarCount; ++i) {
        const auto var = static_cast<Var>(i);
        if (!onlySet || isSet(var))
            visit(var);
    }
}

void DimVarSet::dwgOut(AcDbDwgFiler* filer) const
{
    for (int i = 0; i < kVarCount; ++i)
        filer->writeBool(m_set.test(static_cast<std::size_t>(i)));
#define QV_DIMVAR_OUT_D(N, n, c, def) filer->writeDouble(n);
#define QV_DIMVAR_OUT_I(N, n, c, def) filer->writeInt32(n);
#define QV_DIMVAR_OUT_B(N, n, c, def) filer->writeBool(n);
#define QV_DIMVAR_OUT_C(N, n, c, def) filer->writeUInt32(n.color());
#define QV_DIMVAR_OUT_K(N, n, c, def) filer->writeHardPointerId(n.id); filer->writeString(n.name.GetString());
#define QV_DIMVAR_OUT_O(N, n, c, def) filer->writeHardPointerId(n);
#define QV_DIMVAR_OUT_S(N, n, c, def) filer->writeString(n.GetString());
    QV_DIMVARS_DOUBLE(QV_DIMVAR_OUT_D) QV_DIMVARS_INT(QV_DIMVAR_OUT_I) QV_DIMVARS_BOOL(QV_DIMVAR_OUT_B)
    QV_DIMVARS_COLOR(QV_DIMVAR_OUT_C) QV_DIMVARS_BLOCK(QV_DIMVAR_OUT_K) QV_DIMVARS_ID(QV_DIMVAR_OUT_O)
    QV_DIMVARS_STRING(QV_DIMVAR_OUT_S)
}

void DimVarSet::dwgIn(AcDbDwgFiler* filer)
{
    for (int i = 0; i < kVarCount; ++i) {
        bool set = false;
        filer->readBool(&set);
        m_set.set(static_cast<std::size_t>(i), set);
    }
    Adesk::UInt32 color = 0;
    Adesk::Int32 integer = 0;
#define QV_DIMVAR_IN_D(N, n, c, def) filer->readDouble(&n);
#define QV_DIMVAR_IN_I(N, n, c, def) filer->readInt32(&integer); n = integer;
#define QV_DIMVAR_IN_B(N, n, c, def) filer->readBool(&n);
#define QV_DIMVAR_IN_C(N, n, c, def) filer->readUInt32(&color); n.setColor(color);
#define QV_DIMVAR_IN_K(N, n, c, def) filer->readHardPointerId(&n.id); filer->readString(n.name);
#define QV_DIMVAR_IN_O(N, n, c, def) filer->readHardPointerId(&n);
#define QV_DIMVAR_IN_S(N, n, c, def) filer->readString(n);
    QV_DIMVARS_DOUBLE(QV_DIMVAR_IN_D) QV_DIMVARS_INT(QV_DIMVAR_IN_I) QV_DIMVARS_BOOL(QV_DIMVAR_IN_B)
    QV_DIMVARS_COLOR(QV_DIMVAR_IN_C) QV_DIMVARS_BLOCK(QV_DIMVAR_IN_K) QV_DIMVARS_ID(QV_DIMVAR_IN_O)
    QV_DIMVARS_STRING(QV_DIMVAR_IN_S)
}

bool DimVarSet::operator==(const DimVarSet& other) const
{
    if (m_set != other.m_set)
        return false;
#define QV_DIMVAR_EQ(N, n, c, def) if (!(n == other.n)) return false;
    QV_DIMVARS_DOUBLE(QV_DIMVAR_EQ) QV_DIMVARS_INT(QV_DIMVAR_EQ) QV_DIMVARS_BOOL(QV_DIMVAR_EQ)
    QV_DIMVARS_COLOR(QV_DIMVAR_EQ) QV_DIMVARS_BLOCK(QV_DIMVAR_EQ) QV_DIMVARS_ID(QV_DIMVAR_EQ)
    QV_DIMVARS_STRING(QV_DIMVAR_EQ)
    return true;
}
// clang-format on

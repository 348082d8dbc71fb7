#pragma once
// Tables and macro lists laid out by hand.
// clang-format off
// A full set of dimension variables with a mark for each one that was set
// explicitly: a dimension style holds one (all values count), a dimension
// holds one for its own overrides (only the marked values count).
//
// Classes that offer the host's accessors (dimasz()/setDimasz(), ...) put
// QV_DIMVAR_ACCESSORS() in their body (see below);
// assertReadEnabled(), setters assertWriteEnabled() and mark the variable.

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/DimVarList.h"
#include "arx/db/detail/ResItem.h"

#include <bitset>
#include <functional>

class AcDbDatabase;
class AcDbDwgFiler;

struct DimBlockRef {
    AcDbObjectId id;
    CString name;   // used when the id is null
    bool operator==(const DimBlockRef& other) const { return id == other.id && name == other.name; }
};

class DimVarSet {
public:
    enum Var {
#define QV_DIMVAR_ENUM(N, n, code, def) k##N,
        QV_DIMVARS_DOUBLE(QV_DIMVAR_ENUM) QV_DIMVARS_INT(QV_DIMVAR_ENUM) QV_DIMVARS_BOOL(QV_DIMVAR_ENUM)
        QV_DIMVARS_COLOR(QV_DIMVAR_ENUM) QV_DIMVARS_BLOCK(QV_DIMVAR_ENUM) QV_DIMVARS_ID(QV_DIMVAR_ENUM)
        QV_DIMVARS_STRING(QV_DIMVAR_ENUM)
#undef QV_DIMVAR_ENUM
        kVarCount
    };

    DimVarSet();

#define QV_DIMVAR_FIELD_D(N, n, code, def) double n = def;
#define QV_DIMVAR_FIELD_I(N, n, code, def) int n = def;
#define QV_DIMVAR_FIELD_B(N, n, code, def) bool n = def;
#define QV_DIMVAR_FIELD_C(N, n, code, def) AcCmColor n;
#define QV_DIMVAR_FIELD_K(N, n, code, def) DimBlockRef n;
#define QV_DIMVAR_FIELD_O(N, n, code, def) AcDbObjectId n;
#define QV_DIMVAR_FIELD_S(N, n, code, def) CString n = def;
    QV_DIMVARS_DOUBLE(QV_DIMVAR_FIELD_D)
    QV_DIMVARS_INT(QV_DIMVAR_FIELD_I)
    QV_DIMVARS_BOOL(QV_DIMVAR_FIELD_B)
    QV_DIMVARS_COLOR(QV_DIMVAR_FIELD_C)
    QV_DIMVARS_BLOCK(QV_DIMVAR_FIELD_K)
    QV_DIMVARS_ID(QV_DIMVAR_FIELD_O)
    QV_DIMVARS_STRING(QV_DIMVAR_FIELD_S)
#undef QV_DIMVAR_FIELD_D
#undef QV_DIMVAR_FIELD_I
#undef QV_DIMVAR_FIELD_B
#undef QV_DIMVAR_FIELD_C
#undef QV_DIMVAR_FIELD_K
#undef QV_DIMVAR_FIELD_O
#undef QV_DIMVAR_FIELD_S

    bool isSet(Var var) const { return m_set.test(static_cast<std::size_t>(var)); }
    void markSet(Var var, bool set = true) { m_set.set(static_cast<std::size_t>(var), set); }
    bool anySet() const { return m_set.any(); }

    static int dxfCode(Var var);
    // The variable of a group code; false for a code that names none.
    static bool varOfCode(int code, Var& var);
    static const wchar_t* name(Var var);

    // The value as a group (colours as index, block references and ids as
    // ids, with the block resolved by name in the database when needed).
    ResItem item(Var var, AcDbDatabase* database) const;
    // Sets a variable from a group of its code (and marks it); false for a
    // code that names none or a value of the wrong kind.
    bool setFromItem(const ResItem& item);
    // Visits the variables in order, only the marked ones when asked.
    void forEach(bool onlySet, const std::function<void(Var)>& visit) const;

    // The block a reference names: its id, else the block of its name in
    // the database, else null.
    static AcDbObjectId resolve(const DimBlockRef& ref, AcDbDatabase* database);

    void dwgOut(AcDbDwgFiler* filer) const;
    void dwgIn(AcDbDwgFiler* filer);

    bool operator==(const DimVarSet& other) const;

private:
    std::bitset<kVarCount> m_set;
};

#define QV_DIMVAR_ACCESSOR_D(N, n, code, def) \
    double n() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n; } \
    Acad::ErrorStatus set##N(double value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = value; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }
#define QV_DIMVAR_ACCESSOR_I(N, n, code, def) \
    int n() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n; } \
    Acad::ErrorStatus set##N(int value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = value; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }
#define QV_DIMVAR_ACCESSOR_B(N, n, code, def) \
    bool n() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n; } \
    Acad::ErrorStatus set##N(bool value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = value; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }
#define QV_DIMVAR_ACCESSOR_C(N, n, code, def) \
    AcCmColor n() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n; } \
    Acad::ErrorStatus set##N(const AcCmColor& value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = value; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }
#define QV_DIMVAR_ACCESSOR_K(N, n, code, def) \
    AcDbObjectId n() const { assertReadEnabled(); return DimVarSet::resolve(QV_DIMVAR_HOLDER.n, database()); } \
    CString n##Name() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n.name; } \
    Acad::ErrorStatus set##N(AcDbObjectId value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = DimBlockRef{value, CString()}; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; } \
    Acad::ErrorStatus set##N(const wchar_t* blockName) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = DimBlockRef{AcDbObjectId(), CString(blockName)}; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }
#define QV_DIMVAR_ACCESSOR_O(N, n, code, def) \
    AcDbObjectId n() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n; } \
    Acad::ErrorStatus set##N(AcDbObjectId value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = value; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }
#define QV_DIMVAR_ACCESSOR_S(N, n, code, def) \
    CString n() const { assertReadEnabled(); return QV_DIMVAR_HOLDER.n; } \
    Acad::ErrorStatus set##N(const wchar_t* value) { assertWriteEnabled(); QV_DIMVAR_HOLDER.n = value; QV_DIMVAR_HOLDER.markSet(DimVarSet::k##N); return Acad::eOk; }

// Put in a class body after "#define QV_DIMVAR_HOLDER member" (and
// #undef it after).
#define QV_DIMVAR_ACCESSORS()                  \
    QV_DIMVARS_DOUBLE(QV_DIMVAR_ACCESSOR_D)    \
    QV_DIMVARS_INT(QV_DIMVAR_ACCESSOR_I)       \
    QV_DIMVARS_BOOL(QV_DIMVAR_ACCESSOR_B)      \
    QV_DIMVARS_COLOR(QV_DIMVAR_ACCESSOR_C)     \
    QV_DIMVARS_BLOCK(QV_DIMVAR_ACCESSOR_K)     \
    QV_DIMVARS_ID(QV_DIMVAR_ACCESSOR_O)        \
    QV_DIMVARS_STRING(QV_DIMVAR_ACCESSOR_S)
// clang-format on

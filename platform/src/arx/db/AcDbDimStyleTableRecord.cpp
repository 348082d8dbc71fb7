#include "arx/db/AcDbDimStyleTableRecord.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/DxfFieldReader.h"

#include <algorithm>
#include <vector>

ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, 0)

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() = default;

AcDbDimStyleTableRecord::~AcDbDimStyleTableRecord() = default;

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    m_vars.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    DimVarSet vars;
    vars.dwgIn(filer);
    if (filer->filerStatus() == Acad::eOk)
        m_vars = vars;
    return filer->filerStatus();
}

namespace {

bool pointsAtTableRecord(AcDbObjectId id)
{
    return !id.isNull() && id.objectClass() != nullptr &&
           id.objectClass()->isDerivedFrom(AcDbSymbolTableRecord::desc());
}

} // namespace

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbSymbolTableRecord::dxfOutFields(filer);
    std::vector<DimVarSet::Var> vars;
    m_vars.forEach(false, [&](DimVarSet::Var var) { vars.push_back(var); });
    std::stable_sort(vars.begin(), vars.end(),
                     [](DimVarSet::Var a, DimVarSet::Var b) { return DimVarSet::dxfCode(a) < DimVarSet::dxfCode(b); });
    for (const DimVarSet::Var var : vars) {
        const ResItem item = m_vars.item(var, database());
        // A pointer to no table record (none, or another kind of object a
        // file named) is left out: it reads back as none.
        if (item.kind() == ResKind::kName && !pointsAtTableRecord(item.id))
            continue;
        filer->writeItem(item);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        DimVarSet::Var var = DimVarSet::kVarCount;
        if (!DimVarSet::varOfCode(item.code, var)) {
            if (DxfFieldReader::KeepUnknown(filer, item, recordSubclassName()))
                continue;
            filer->pushBackItem();
            break;
        }
        if (!m_vars.setFromItem(item)) {
            filer->setError(Acad::eInvalidDxfCode, L"\nError: bad value of %ls", DimVarSet::name(var));
            break;
        }
    }
    return filer->filerStatus();
}

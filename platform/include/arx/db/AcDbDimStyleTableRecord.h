#pragma once
// A dimension style: every dimension variable (dimasz()/setDimasz() and
// the rest of DimVarList.h). clone() keeps them all.

#include "arx/db/AcDbSymbolTableRecord.h"
#include "arx/db/detail/DimVarSet.h"

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord)

public:
    AcDbDimStyleTableRecord();
    ~AcDbDimStyleTableRecord() override;

#define QV_DIMVAR_HOLDER m_vars
    QV_DIMVAR_ACCESSORS()
#undef QV_DIMVAR_HOLDER

    const DimVarSet& dimVars() const { return m_vars; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbDimStyleTableRecord"; }
    int dxfHandleCode() const override { return 105; }

private:
    DimVarSet m_vars;
};

#pragma once
// A layer: colour, linetype and the locked, frozen and off states.

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)

public:
    AcDbLayerTableRecord();
    ~AcDbLayerTableRecord() override;

    AcCmColor color() const;
    Acad::ErrorStatus setColor(const AcCmColor& color);
    AcCmEntityColor entityColor() const { return color().entityColor(); }
    AcDbObjectId linetypeObjectId() const;
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
    bool isLocked() const;
    Acad::ErrorStatus setIsLocked(bool locked);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbLayerTableRecord"; }
    Adesk::Int16 standardFlags() const override;
    void setStandardFlags(Adesk::Int16 flags) override;

private:
    AcCmColor m_color;
    AcDbObjectId m_linetypeId;
    bool m_locked = false;
    bool m_frozen = false;
    bool m_off = false;
    bool m_plottable = true;
};

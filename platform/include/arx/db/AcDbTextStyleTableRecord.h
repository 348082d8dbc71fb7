#pragma once
// A text style: font files, fixed height (0 = variable), width factor,
// obliquing angle.

#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord)

public:
    AcDbTextStyleTableRecord();
    ~AcDbTextStyleTableRecord() override;

    Acad::ErrorStatus fileName(CString& name) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbTextStyleTableRecord"; }

private:
    CString m_fileName = L"txt";
    CString m_bigFontFileName;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    double m_priorSize = 2.5;
};

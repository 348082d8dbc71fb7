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
    Acad::ErrorStatus setFileName(const wchar_t* name);
    Acad::ErrorStatus bigFontFileName(CString& name) const;
    Acad::ErrorStatus setBigFontFileName(const wchar_t* name);
    double textSize() const;
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const;
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const;
    Acad::ErrorStatus setObliquingAngle(double angle);
    double priorSize() const;
    Acad::ErrorStatus setPriorSize(double size);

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

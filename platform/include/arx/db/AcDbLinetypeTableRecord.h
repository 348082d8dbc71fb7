#pragma once
// A linetype. The standard ones ("ByBlock", "ByLayer", "Continuous") have
// no dashes.

#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)

public:
    AcDbLinetypeTableRecord();
    ~AcDbLinetypeTableRecord() override;

    Acad::ErrorStatus comments(CString& text) const;
    Acad::ErrorStatus setComments(const wchar_t* text);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbLinetypeTableRecord"; }

private:
    CString m_comments;
    double m_patternLength = 0.0;
};

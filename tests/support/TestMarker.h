#pragma once
// A custom entity of the tests: a labelled point with a size, filed through
// its own dxfOutFields/dxfInFields (DXF record type "QVTESTMARKER").

#include "arx/db/AcDbEntity.h"

class TestMarker : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(TestMarker)

public:
    TestMarker() = default;
    TestMarker(const AcGePoint3d& position, double size, const wchar_t* label);

    AcGePoint3d position() const;
    double size() const;
    CString label() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    AcGePoint3d m_position;
    double m_size = 1.0;
    CString m_label;
};

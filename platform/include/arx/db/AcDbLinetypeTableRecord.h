#pragma once
// A linetype: its dashes in order, each a length (positive a dash,
// negative a gap, 0 a dot), optionally with a shape or a text placed on it.
// The standard ones ("ByBlock", "ByLayer", "Continuous") have no dashes.

#include "arx/db/AcDbSymbolTableRecord.h"

#include <vector>

struct ResItem;

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)

public:
    AcDbLinetypeTableRecord();
    ~AcDbLinetypeTableRecord() override;

    Acad::ErrorStatus comments(CString& text) const;
    Acad::ErrorStatus setComments(const wchar_t* text);
    double patternLength() const;
    Acad::ErrorStatus setPatternLength(double length);
    int numDashes() const;
    // Adds dashes of length 0 or drops the last ones.
    Acad::ErrorStatus setNumDashes(int count);
    // 0 for an index out of range.
    double dashLengthAt(int index) const;
    Acad::ErrorStatus setDashLengthAt(int index, double length);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbLinetypeTableRecord"; }

private:
    // A dash with what the format may place on it (group 74 says what).
    struct Dash {
        double length = 0.0;   // 49
        int flags = 0;         // 74: 2 a text, 4 a shape
        int shape = 0;         // 75: shape number, or 0 for a text
        AcDbObjectId style;    // 340
        double scale = 1.0;    // 46
        double rotation = 0.0; // 50, degrees as written
        double offsetX = 0.0;  // 44
        double offsetY = 0.0;  // 45
        CString text;          // 9
    };
    bool readDashGroup(const ResItem& item);

    CString m_comments;
    double m_patternLength = 0.0;
    std::vector<Dash> m_dashes;
};

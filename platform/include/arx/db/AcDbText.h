#pragma once
// A single-line text entity. Its position is the start of the baseline; for
// any alignment but the default (left, baseline) the alignment point is the
// point the text is aligned to, and the second point of the baseline for
// the aligned and fitted modes. Points are world coordinates.
//
// The stand-in has no fonts: a character is taken to be as wide as 0.6 of
// the height (a wide, CJK character as wide as the height) for the extents.

#include "arx/db/AcDbEntity.h"
#include "mfc/String.h"

class DxfFieldReader;

namespace AcDb {

enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

} // namespace AcDb

class AcDbText : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbText)

public:
    AcDbText();
    AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);
    ~AcDbText() override;

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const;
    // eNotApplicable (and nothing kept) while the alignment is the default.
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    bool isDefaultAlignment() const;
    AcDb::TextHorzMode horizontalMode() const;
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const;
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);

    // A new copy of the text; the caller frees it with acutDelString.
    wchar_t* textString() const;
    const wchar_t* textStringConst() const;
    Acad::ErrorStatus setTextString(const wchar_t* text);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    double height() const;
    // eInvalidInput for a negative height.
    Acad::ErrorStatus setHeight(double height);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    double widthFactor() const;
    // eInvalidInput for a factor that is not positive.
    Acad::ErrorStatus setWidthFactor(double factor);
    double oblique() const;
    Acad::ErrorStatus setOblique(double angle);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    bool isMirroredInX() const;
    Acad::ErrorStatus mirrorInX(bool mirror);
    bool isMirroredInY() const;
    Acad::ErrorStatus mirrorInY(bool mirror);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // A text without a style takes the database's current one.
    void subAddedToDatabase(AcDbDatabase* database) override;

private:
    enum GenerationFlags { kMirroredInX = 2, kMirroredInY = 4 };

    double approximateWidth() const;
    AcGeVector3d direction() const;
    void readFirstPart(DxfFieldReader& in);
    void readSecondPart(DxfFieldReader& in);

    AcGePoint3d m_position;
    AcGePoint3d m_alignment;
    CString m_text;
    AcDbObjectId m_style;
    double m_height = 0.0;
    double m_rotation = 0.0;
    double m_widthFactor = 1.0;
    double m_oblique = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    int m_generation = 0;
    AcDb::TextHorzMode m_horizontal = AcDb::kTextLeft;
    AcDb::TextVertMode m_vertical = AcDb::kTextBase;
};

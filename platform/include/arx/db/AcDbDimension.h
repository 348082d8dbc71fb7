#pragma once
// The base of dimension entities. A dimension names its style and keeps
// its own variable overrides apart from it: a getter (dimasz(), ...)
// answers the override when one was set, else the style's value; a setter
// sets an override and leaves the style alone. As on the platform, the
// overrides travel as the entity's "ACAD" extended data ("DSTYLE" {code,
// value pairs}): xData() shows them there and setXData() of such data
// makes them the overrides again.
//
// The geometry (DxfDimensionGeometry: dimension and extension lines or
// arc, arrowheads from the arrow blocks, the measurement text) is what
// explode() gives and what the DXF writer puts into the dimension's
// anonymous "*D" block; dimBlockId() names that block, whose name the DXF
// record carries.

#include "arx/db/AcDbEntity.h"
#include "arx/db/detail/DimVarSet.h"
#include "arx/db/detail/DxfDimensionGeometry.h"
#include "arx/db/detail/SharedDimVars.h"

#include <utility>
#include <vector>

class DxfFieldReader;

class AcDbDimension : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbDimension)

public:
    ~AcDbDimension() override;

    AcDbObjectId dimensionStyle() const;
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
    AcDbObjectId dimBlockId() const;
    Acad::ErrorStatus setDimBlockId(AcDbObjectId block);
    // The text the user gave: empty for the measurement, "<>" in it stands
    // for the measurement, a single space for no text. A new copy the
    // caller frees with acutDelString.
    wchar_t* dimensionText() const;
    Acad::ErrorStatus setDimensionText(const wchar_t* text);
    // The text's middle point: where it was put, or where the geometry
    // puts it by default.
    AcGePoint3d textPosition() const;
    bool isUsingDefaultTextPosition() const;
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // The measured distance, or angle in radians.
    Acad::ErrorStatus measurement(double& value) const;
    // What the dimension's drawing is made from: its points, text and
    // variables (effectiveDimVars) and the arrow blocks by name.
    DxfDimensionGeometry::Input geometryInput() const;

    // Every variable as it counts for this dimension: the style's values
    // (the database's current style when none is set) with the overrides.
    DimVarSet effectiveDimVars() const;
    // The overrides alone (marked values only).
    const DimVarSet& dimVarOverrides() const;

#define QV_DIMENSION_GET(N, n, type) \
    type n() const                   \
    {                                \
        assertReadEnabled();         \
        return effectiveDimVars().n; \
    }
#define QV_DIMENSION_SET(N, n, type)          \
    Acad::ErrorStatus set##N(type value)      \
    {                                         \
        assertWriteEnabled();                 \
        DimVarSet& vars = m_overrides.edit(); \
        vars.n = value;                       \
        vars.markSet(DimVarSet::k##N);        \
        return Acad::eOk;                     \
    }
#define QV_DIMENSION_D(N, n, code, def) QV_DIMENSION_GET(N, n, double) QV_DIMENSION_SET(N, n, double)
#define QV_DIMENSION_I(N, n, code, def) QV_DIMENSION_GET(N, n, int) QV_DIMENSION_SET(N, n, int)
#define QV_DIMENSION_B(N, n, code, def) QV_DIMENSION_GET(N, n, bool) QV_DIMENSION_SET(N, n, bool)
#define QV_DIMENSION_C(N, n, code, def) QV_DIMENSION_GET(N, n, AcCmColor) QV_DIMENSION_SET(N, n, const AcCmColor&)
#define QV_DIMENSION_O(N, n, code, def) QV_DIMENSION_GET(N, n, AcDbObjectId) QV_DIMENSION_SET(N, n, AcDbObjectId)
#define QV_DIMENSION_S(N, n, code, def) \
    CString n() const                   \
    {                                   \
        assertReadEnabled();            \
        return effectiveDimVars().n;    \
    }                                   \
    QV_DIMENSION_SET(N, n, const wchar_t*)
#define QV_DIMENSION_K(N, n, code, def)                                                                             \
    AcDbObjectId n() const                                                                                          \
    {                                                                                                               \
        assertReadEnabled();                                                                                        \
        return DimVarSet::resolve(effectiveDimVars().n, blockDatabase());                                           \
    }                                                                                                               \
    CString n##Name() const                                                                                         \
    {                                                                                                               \
        assertReadEnabled();                                                                                        \
        return effectiveDimVars().n.name;                                                                           \
    }                                                                                                               \
    Acad::ErrorStatus set##N(AcDbObjectId value)                                                                    \
    {                                                                                                               \
        return setBlockOverride(DimVarSet::k##N, m_overrides.edit().n, DimBlockRef{value, CString()});              \
    }                                                                                                               \
    Acad::ErrorStatus set##N(const wchar_t* name)                                                                   \
    {                                                                                                               \
        return setBlockOverride(DimVarSet::k##N, m_overrides.edit().n, DimBlockRef{AcDbObjectId(), CString(name)}); \
    }
    QV_DIMVARS_DOUBLE(QV_DIMENSION_D)
    QV_DIMVARS_INT(QV_DIMENSION_I)
    QV_DIMVARS_BOOL(QV_DIMENSION_B)
    QV_DIMVARS_COLOR(QV_DIMENSION_C)
    QV_DIMVARS_BLOCK(QV_DIMENSION_K)
    QV_DIMVARS_ID(QV_DIMENSION_O)
    QV_DIMVARS_STRING(QV_DIMENSION_S)
#undef QV_DIMENSION_GET
#undef QV_DIMENSION_SET
#undef QV_DIMENSION_D
#undef QV_DIMENSION_I
#undef QV_DIMENSION_B
#undef QV_DIMENSION_C
#undef QV_DIMENSION_O
#undef QV_DIMENSION_S
#undef QV_DIMENSION_K

    // A new, empty dimension of a DXF dimension type (group 70 without its
    // flags): aligned (1) or three-point angular (5); null for another.
    // Every dimension is a "DIMENSION" record in DXF; its type tells them apart.
    static AcDbDimension* createForDxfType(int dimensionType);

    // With the "ACAD" data the overrides make; see the top of the file.
    resbuf* xData(const wchar_t* regappName = nullptr) const override;
    Acad::ErrorStatus setXData(const resbuf* xdata) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcDbDimension();

    // What a kind of dimension supplies: the DXF dimension type (group 70
    // without its flags), the point of group 10, its points for the drawing.
    virtual int dimensionType() const = 0;
    virtual AcGePoint3d definitionPoint() const = 0;
    virtual void setDefinitionPoint(const AcGePoint3d& point) = 0;
    virtual void fillGeometry(DxfDimensionGeometry::Input& input) const = 0;
    // Moves the definition points.
    virtual void transformPoints(const AcGeMatrix3d& xform) = 0;

    // The database arrow blocks and styles are found in.
    AcDbDatabase* blockDatabase() const;

    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    void subAddedToDatabase(AcDbDatabase* database) override;
    Acad::ErrorStatus subClose() override;

private:
    using PendingHandles = std::vector<std::pair<DimVarSet::Var, CString>>;

    Acad::ErrorStatus setBlockOverride(DimVarSet::Var var, DimBlockRef& slot, const DimBlockRef& value);
    double measuredValue() const;
    void readDimensionGroups(DxfFieldReader& in);
    resbuf* overrideData() const;
    bool takeOverrideData(std::vector<ResItem>& acadItems, DimVarSet& overrides, PendingHandles& pending) const;
    void resolvePendingHandles();

    AcDbObjectId m_dimStyle;
    AcDbObjectId m_dimBlock;
    CString m_dimBlockName; // as read, while the block is not found
    CString m_text;
    AcGePoint3d m_textPosition;
    bool m_userTextPosition = false;
    double m_textRotation = 0.0;
    double m_horizontalRotation = 0.0;
    int m_attachment = 5; // middle centre
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    SharedDimVars m_overrides;
    // Block and style references of override data read before the
    // dimension had a database: resolved when it gets one.
    PendingHandles m_pendingHandles;
};

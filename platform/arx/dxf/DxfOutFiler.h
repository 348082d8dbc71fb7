#pragma once
// The filer objects write their DXF fields through when a drawing is saved:
// groups go to a DxfGroupWriter, points split into their coordinates (only
// X and Y for the points the record type keeps flat), ids become the
// handles of their objects ("0" for an id that names no live object of the
// database being written).

#include "arx/db/AcDbDxfFiler.h"
#include "arx/dxf/DxfGroupWriter.h"

#include <vector>

class DxfOutFiler : public AcDbDxfFiler {
public:
    DxfOutFiler(DxfGroupWriter& out, AcDbDatabase* database) : m_out(out), m_database(database) {}

    AcDbDatabase* database() const override { return m_database; }
    // Starts the record of an object: writes its group 0 and sets the
    // points the type keeps in two dimensions.
    void beginRecord(const CString& dxfName);
    // For a dimension: the geometry block its record names (group 2 after
    // the AcDbDimension marker, in place of any name the dimension has).
    void setDimensionBlock(const CString& name) { m_dimensionBlock = name; }
    // The handle text of an id, "0" when it names no live object of the database.
    std::string handleOf(AcDbObjectId id) const;

    // The point codes a record type writes without Z (LWPOLYLINE vertices,
    // the view corners of VPORT and VIEW, the limits of LAYOUT).
    static std::vector<int> FlatPointCodes(const CString& dxfName);

protected:
    Acad::ErrorStatus readGroup(ResItem& item) override;
    Acad::ErrorStatus writeGroup(const ResItem& item, int precision) override;

private:
    bool isFlat(int code) const;
    bool placeDimensionBlock(const ResItem& item);

    DxfGroupWriter& m_out;
    AcDbDatabase* m_database;
    std::vector<int> m_flatCodes;
    CString m_dimensionBlock;
    bool m_inDimension = false;
};

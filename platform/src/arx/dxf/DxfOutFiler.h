#pragma once
// The filer objects write their DXF fields through when a drawing is saved:
// groups go to a DxfGroupWriter, points split into their coordinates (only
// X and Y for the points the record type keeps flat), ids become the
// handles of their objects ("0" for an id of an object the file does not
// hold, so that a file never refers to what is not in it).

#include "arx/db/AcDbDxfFiler.h"
#include "arx/dxf/DxfGroupWriter.h"

#include <functional>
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
    // Which objects the file holds; a reference to any other is written as "0".
    void setWrittenTest(std::function<bool(AcDbObjectId)> isWritten) { m_isWritten = std::move(isWritten); }
    // The handle text of an id, "0" when it names no object the file holds.
    std::string handleOf(AcDbObjectId id) const;
    // The object's kept groups, each written after the known groups of its
    // subclass; endFields writes those of the last subclass and any left.
    void setKeptGroups(const DxfVerbatimGroups* kept) { m_kept = kept; }
    void endFields();
    void writeVerbatim(const DxfVerbatimGroup& group) override;

    // The point codes a record type writes without Z (LWPOLYLINE vertices,
    // the view corners of VPORT and VIEW, the limits of LAYOUT).
    static std::vector<int> FlatPointCodes(const CString& dxfName);

protected:
    Acad::ErrorStatus readGroup(ResItem& item) override;
    Acad::ErrorStatus writeGroup(const ResItem& item, int precision) override;

private:
    bool isFlat(int code) const;
    bool placeDimensionBlock(const ResItem& item);
    void writeKept(const CString& subclass);

    DxfGroupWriter& m_out;
    AcDbDatabase* m_database;
    std::vector<int> m_flatCodes;
    std::function<bool(AcDbObjectId)> m_isWritten;
    CString m_dimensionBlock;
    bool m_inDimension = false;
    const DxfVerbatimGroups* m_kept = nullptr;
    CString m_subclass;           // the subclass being written
    std::vector<bool> m_keptDone; // which kept groups are written
};

#pragma once
// The filer objects read their DXF fields from when a drawing is opened:
// the groups of one record of the file (after its group 0), coordinates
// joined into points, handles turned into ids by the reader's resolver.
// The line of the group last handed out names the place of a fault.

#include "arx/db/AcDbDxfFiler.h"
#include "arx/dxf/DxfGroup.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class DxfInFiler : public AcDbDxfFiler {
public:
    using Resolver = std::function<AcDbObjectId(std::uint64_t handle, int line)>;

    DxfInFiler(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end, AcDbDatabase* database,
               Resolver resolver);

    AcDbDatabase* database() const override { return m_database; }
    // The line of the group last read (the first group's before any read).
    int line() const;
    // Whether groups the objects do not read are kept (as the file reader
    // wants) rather than left to end the object's fields.
    void setKeeping(bool keeping) { m_keeping = keeping; }
    // Handles of the file that name objects the database made before the
    // file was read; a kept reference to one is written with the object's.
    void setRemap(const std::map<std::uint64_t, AcDbObjectId>* remap) { m_remap = remap; }
    bool keepLastItem(const wchar_t* subclass) override;
    // The groups kept since the last call, in order.
    DxfVerbatimGroups takeKept() { return std::move(m_kept); }

protected:
    Acad::ErrorStatus readGroup(ResItem& item) override;
    Acad::ErrorStatus writeGroup(const ResItem& item, int precision) override;

private:
    void readPoint(const DxfGroup& x, ResItem& item);
    static std::vector<unsigned char> bytesOf(std::string_view hex);

    const std::vector<DxfGroup>& m_groups;
    std::size_t m_pos;
    std::size_t m_end;
    std::size_t m_lastLineIndex;
    std::size_t m_itemBegin; // the first group of the item last read
    bool m_keeping = false;
    const std::map<std::uint64_t, AcDbObjectId>* m_remap = nullptr;
    DxfVerbatimGroups m_kept;
    AcDbDatabase* m_database;
    Resolver m_resolver;
};

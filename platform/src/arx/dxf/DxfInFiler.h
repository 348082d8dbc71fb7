#pragma once
// The filer objects read their DXF fields from when a drawing is opened:
// the groups of one record of the file (after its group 0), coordinates
// joined into points, handles turned into ids by the reader's resolver.
// The line of the group last handed out names the place of a fault.

#include "arx/db/AcDbDxfFiler.h"
#include "arx/dxf/DxfGroup.h"

#include <cstdint>
#include <functional>
#include <vector>

class DxfInFiler : public AcDbDxfFiler {
public:
    using Resolver = std::function<AcDbObjectId(std::uint64_t handle, int line)>;

    DxfInFiler(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end, AcDbDatabase* database,
               Resolver resolver);

    AcDbDatabase* database() const override { return m_database; }
    // The line of the group last read (the first group's before any read).
    int line() const;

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
    AcDbDatabase* m_database;
    Resolver m_resolver;
};

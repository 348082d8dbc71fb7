#pragma once
// A DXF filer over a list of groups in memory: objects file out into it
// and back in from it (tests; copies through the DXF form).

#include "arx/db/AcDbDxfFiler.h"

#include <vector>

class AcDbMemoryDxfFiler : public AcDbDxfFiler {
public:
    explicit AcDbMemoryDxfFiler(AcDbDatabase* database = nullptr) : m_database(database) {}

    AcDbDatabase* database() const override { return m_database; }
    const std::vector<ResItem>& items() const { return m_items; }
    std::vector<ResItem>& items() { return m_items; }
    // Starts reading from the first group (the status is reset).
    void rewind();

protected:
    Acad::ErrorStatus readGroup(ResItem& item) override;
    Acad::ErrorStatus writeGroup(const ResItem& item, int precision) override;

private:
    AcDbDatabase* m_database;
    std::vector<ResItem> m_items;
    std::size_t m_readPos = 0;
};

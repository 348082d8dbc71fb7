#pragma once
// Walks the pairs of an id mapping in the order they were assigned:
//   for (AcDbIdMappingIter it(mapping); !it.done(); it.next()) { it.getMap(pair); ... }

#include "arx/db/AcDbIdPair.h"

class AcDbIdMapping;

class AcDbIdMappingIter {
public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping);

    void start() { m_next = 0; }
    // False at the end.
    bool getMap(AcDbIdPair& pair) const;
    bool next();
    bool done() const;

private:
    const AcDbIdMapping& m_mapping;
    std::size_t m_next = 0;
};

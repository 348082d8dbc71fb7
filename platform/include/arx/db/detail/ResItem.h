#pragma once
// One typed group of a result-buffer chain or a DXF record, held as a value
// (extended data, xrecord contents and DXF filer items are kept as these).

#include "arx/db/AcDbObjectId.h"
#include "arx/db/ResBuf.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <cstdint>
#include <vector>

struct ResItem {
    int code = 0;
    CString text;                     // kString (handles written as hex text)
    double real = 0.0;                // kReal
    AcGePoint3d point;                // kPoint
    std::int64_t integer = 0;         // kInt16, kInt32, kInt64
    AcDbObjectId id;                  // kName
    std::vector<unsigned char> bytes; // kBinary

    ResKind kind() const { return acutResKind(code); }

    static ResItem ofString(int code, const CString& text);
    static ResItem ofReal(int code, double value);
    static ResItem ofPoint(int code, const AcGePoint3d& point);
    static ResItem ofInt(int code, std::int64_t value);
    static ResItem ofId(int code, AcDbObjectId id);
    static ResItem ofBytes(int code, const void* data, std::size_t length);

    // A new buffer (rbnext null) with the value; null for an unknown code.
    resbuf* toResbuf() const;
    static ResItem fromResbuf(const resbuf& buffer);

    bool operator==(const ResItem& other) const;
    bool operator!=(const ResItem& other) const { return !(*this == other); }
};

// A chain held as values.
class ResItemList {
public:
    ResItemList() = default;
    explicit ResItemList(const resbuf* chain) { assign(chain); }

    void assign(const resbuf* chain);
    // A new chain (caller releases it); null when the list is empty.
    resbuf* toChain() const;

    std::vector<ResItem>& items() { return m_items; }
    const std::vector<ResItem>& items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }
    void append(const ResItem& item) { m_items.push_back(item); }
    bool operator==(const ResItemList& other) const { return m_items == other.m_items; }

private:
    std::vector<ResItem> m_items;
};

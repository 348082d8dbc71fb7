#pragma once
// What the independent reader (Debian's python3-ezdxf, through
// tests/tools/ezdxf_report.py) sees in a DXF file: its audit, the tables,
// model space entities with their xdata and extension dictionaries, and the
// blocks. See the script for the fields.

#include "JsonValue.h"

#include "mfc/String.h"

#include <string>
#include <vector>

class EzdxfReport {
public:
    // Runs the reader on a file; a reader that could not load the file gives
    // loaded() false and the reason in error().
    static EzdxfReport Read(const CString& dxfPath);
    // Only audit, header, tables and counts (for large files).
    static EzdxfReport ReadSummary(const CString& dxfPath);

    bool loaded() const { return m_json["loaded"].boolean(); }
    std::string error() const;
    // The audit's errors and fixes, one line each; empty when the file is clean.
    std::vector<std::string> errors() const { return lines(m_json["errors"]); }
    std::vector<std::string> fixes() const { return lines(m_json["fixes"]); }

    // Model space entities of a type (e.g. "LINE") on a layer, or on any layer
    // when the layer is empty.
    int count(const std::string& type, const CString& layer = CString()) const;
    const JsonValue& modelSpace() const { return m_json["modelspace"]; }
    // The first model space entity with the handle (hexadecimal, upper case).
    const JsonValue& entity(const std::string& handle) const;
    // The xdata groups of one application as [code, value] pairs.
    const JsonValue& xdata(const JsonValue& entity, const CString& app) const;
    const JsonValue& block(const CString& name) const;
    bool hasTableRecord(const std::string& table, const CString& name) const;

    const JsonValue& json() const { return m_json; }

private:
    static EzdxfReport run(const CString& dxfPath, const char* mode);
    static std::vector<std::string> lines(const JsonValue& items);

    JsonValue m_json;
    std::string m_rawOutput; // when the reader printed no JSON
};

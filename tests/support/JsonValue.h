#pragma once
// A parsed JSON document, enough to read what the test tools print.
// Missing members and out-of-range indices answer a null value, so that a
// test reads a deep path in one expression and fails on the comparison.

#include "mfc/String.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class JsonValue {
public:
    enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };

    // Throws std::runtime_error on malformed text.
    static JsonValue Parse(const std::string& text);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::kNull; }
    bool has(const std::string& key) const;
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](int index) const;
    int size() const; // members of an object or items of an array
    std::vector<std::string> keys() const;

    double number() const { return m_number; }
    int integer() const { return static_cast<int>(m_number); }
    bool boolean() const { return m_bool; }
    const std::string& utf8() const { return m_string; }
    CString text() const { return CString::FromUtf8(m_string); }
    // The value as compact JSON, for failure messages.
    std::string dump() const;

private:
    friend class JsonParser;
    Type m_type = Type::kNull;
    bool m_bool = false;
    double m_number = 0.0;
    std::string m_string;
    std::vector<JsonValue> m_items;
    std::vector<std::pair<std::string, JsonValue>> m_members;
};

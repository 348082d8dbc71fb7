#include "JsonValue.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

class JsonParser {
public:
    explicit JsonParser(const std::string& text) : m_text(text) {}

    JsonValue parseDocument()
    {
        JsonValue v = parseValue();
        skipSpace();
        if (m_pos != m_text.size())
            fail("trailing text");
        return v;
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        throw std::runtime_error(std::string("JSON: ") + what + " at offset " + std::to_string(m_pos));
    }
    void skipSpace()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    bool take(char c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void expect(char c)
    {
        if (!take(c))
            fail("unexpected character");
    }
    bool takeWord(const char* word)
    {
        const std::string w(word);
        if (m_text.compare(m_pos, w.size(), w) != 0)
            return false;
        m_pos += w.size();
        return true;
    }

    JsonValue parseValue()
    {
        skipSpace();
        if (m_pos >= m_text.size())
            fail("unexpected end");
        JsonValue v;
        const char c = m_text[m_pos];
        if (c == '{')
            parseObject(v);
        else if (c == '[')
            parseArray(v);
        else if (c == '"') {
            v.m_type = JsonValue::Type::kString;
            v.m_string = parseString();
        } else if (takeWord("true") || takeWord("false")) {
            v.m_type = JsonValue::Type::kBool;
            v.m_bool = c == 't';
        } else if (takeWord("null")) {
        } else
            parseNumber(v);
        return v;
    }

    void parseNumber(JsonValue& v)
    {
        const char* begin = m_text.c_str() + m_pos;
        char* end = nullptr;
        v.m_number = std::strtod(begin, &end);
        if (end == begin) {
            if (takeWord("NaN") || takeWord("Infinity") || takeWord("-Infinity"))
                v.m_number = 0.0;
            else
                fail("bad value");
        } else
            m_pos += static_cast<std::size_t>(end - begin);
        v.m_type = JsonValue::Type::kNumber;
    }

    void parseObject(JsonValue& v)
    {
        v.m_type = JsonValue::Type::kObject;
        expect('{');
        if (take('}'))
            return;
        do {
            skipSpace();
            std::string key = parseString();
            expect(':');
            v.m_members.emplace_back(std::move(key), parseValue());
        } while (take(','));
        expect('}');
    }

    void parseArray(JsonValue& v)
    {
        v.m_type = JsonValue::Type::kArray;
        expect('[');
        if (take(']'))
            return;
        do {
            v.m_items.push_back(parseValue());
        } while (take(','));
        expect(']');
    }

    unsigned parseHex4()
    {
        if (m_pos + 4 > m_text.size())
            fail("bad escape");
        const unsigned c = static_cast<unsigned>(std::stoul(m_text.substr(m_pos, 4), nullptr, 16));
        m_pos += 4;
        return c;
    }

    std::string parseString()
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != '"')
            fail("string expected");
        ++m_pos;
        std::string out;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char c = m_text[m_pos++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size())
                fail("bad escape");
            c = m_text[m_pos++];
            switch (c) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                unsigned cp = parseHex4();
                if (cp >= 0xD800 && cp < 0xDC00 && m_text.compare(m_pos, 2, "\\u") == 0) {
                    m_pos += 2;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (parseHex4() - 0xDC00);
                }
                out += CString(static_cast<wchar_t>(cp)).ToUtf8();
                break;
            }
            default:
                out += c;
                break;
            }
        }
        if (m_pos >= m_text.size())
            fail("unterminated string");
        ++m_pos;
        return out;
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

JsonValue JsonValue::Parse(const std::string& text) { return JsonParser(text).parseDocument(); }

namespace {
const JsonValue& nullValue()
{
    static const JsonValue value;
    return value;
}
} // namespace

bool JsonValue::has(const std::string& key) const
{
    for (const auto& [k, v] : m_members) {
        if (k == key)
            return true;
    }
    return false;
}

const JsonValue& JsonValue::operator[](const std::string& key) const
{
    for (const auto& [k, v] : m_members) {
        if (k == key)
            return v;
    }
    return nullValue();
}

const JsonValue& JsonValue::operator[](int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return nullValue();
    return m_items[static_cast<std::size_t>(index)];
}

int JsonValue::size() const { return static_cast<int>(m_type == Type::kObject ? m_members.size() : m_items.size()); }

std::vector<std::string> JsonValue::keys() const
{
    std::vector<std::string> out;
    for (const auto& member : m_members)
        out.push_back(member.first);
    return out;
}

std::string JsonValue::dump() const
{
    switch (m_type) {
    case Type::kNull:
        return "null";
    case Type::kBool:
        return m_bool ? "true" : "false";
    case Type::kNumber: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", m_number);
        return buf;
    }
    case Type::kString:
        return "\"" + m_string + "\"";
    case Type::kArray: {
        std::string out = "[";
        for (std::size_t i = 0; i < m_items.size(); ++i)
            out += (i ? "," : "") + m_items[i].dump();
        return out + "]";
    }
    case Type::kObject: {
        std::string out = "{";
        for (std::size_t i = 0; i < m_members.size(); ++i)
            out += (i ? ",\"" : "\"") + m_members[i].first + "\":" + m_members[i].second.dump();
        return out + "}";
    }
    }
    return "null";
}

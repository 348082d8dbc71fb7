// Scripts in the encodings users save them in, read by cadhost: the
// Chinese layer name must reach the command whole.

#include "HostRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text in UTF-16 of either byte order, with its mark.
std::string utf16(bool bigEndian, const std::u16string& text)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string lockScript(const std::string& name) { return "-LAYER\nLock\n" + name + "\n\n"; }

} // namespace

TEST(ScriptEncoding, Utf8Utf16AndGbkScriptsAreReadAsWritten)
{
    const struct {
        const char* form;
        std::string bytes;
        const char* name; // the layer name as the command got it
        const char* note; // standard error
    } cases[] = {
        {"UTF-8", lockScript("轴网层"), "轴网层", ""},
        {"UTF-8, mark, CRLF", "\xEF\xBB\xBF-LAYER\r\nLock\r\n轴网层\r\n\r\n", "轴网层", ""},
        {"UTF-16LE", utf16(false, u"-LAYER\r\nLock\r\n轴网层\r\n\r\n"), "轴网层", ""},
        {"UTF-16BE", utf16(true, u"-LAYER\nLock\n轴网层𝄞\n\n"), "轴网层𝄞", ""},
        {"GBK", lockScript("\xD6\xE1\xCD\xF8\xB2\xE3"), "轴网层",
         "cadhost: the script script.scr: it is not UTF-8 (line 3, column 1: byte 0xD6): read as GBK (code page "
         "936)\n"},
        // C0 AF would be an overlong "/" to a lax UTF-8 reader.
        {"GBK, overlong UTF-8 form", lockScript("A\xC0\xAF"), "A蜡",
         "cadhost: the script script.scr: it is not UTF-8 (line 3, column 2: byte 0xC0): read as GBK (code page "
         "936)\n"},
    };
    ScratchDir folder;
    for (const auto& c : cases) {
        const HostRun run = HostRun::Script(folder, c.bytes);
        EXPECT_EQ(run.status, 0) << c.form << run.err;
        EXPECT_NE(run.out.find(std::string("\nCannot find layer \"") + c.name + "\"."), std::string::npos)
            << c.form << run.out;
        EXPECT_EQ(run.err, c.note) << c.form;
    }
}

TEST(ScriptEncoding, AScriptInNoEncodingSaysWhereAndRunsNothing)
{
    const struct {
        const char* form;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"neither UTF-8 nor GBK", "LINE\n0,0\xFF\n",
         "it is neither UTF-8 (line 2, column 4: byte 0xFF) nor GBK (line 2, column 4: byte 0xFF)"},
        {"UTF-8 broken, GBK cut short", "-LAYER\nLock\n\xD6\xE1\xCD\n",
         "it is neither UTF-8 (line 3, column 1: byte 0xD6) nor GBK (line 3, column 3: byte 0xCD)"},
        {"UTF-16 lone surrogate", utf16(false, u"LINE\n0,0\n") + std::string("\x00\xD8\n\x00", 4),
         "line 3 of its UTF-16 text has a lone surrogate (0xD800)"},
        {"UTF-16 odd length", utf16(true, u"LINE\n") + std::string(1, '\0'),
         "its UTF-16 text ends in half a character"},
    };
    ScratchDir folder;
    for (const auto& c : cases) {
        const HostRun run = HostRun::Script(folder, c.bytes);
        EXPECT_EQ(run.status, 1) << c.form;
        EXPECT_EQ(run.out, "") << c.form;
        EXPECT_EQ(run.err, std::string("cadhost: the script script.scr cannot be read: ") + c.problem + "\n") << c.form;
    }
}

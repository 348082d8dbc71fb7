#include "win/Guid.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>

namespace {

std::wstring text(const GUID& guid)
{
    RPC_WSTR s = nullptr;
    EXPECT_EQ(UuidToStringW(&guid, &s), RPC_S_OK);
    std::wstring out(s);
    EXPECT_EQ(RpcStringFreeW(&s), RPC_S_OK);
    EXPECT_EQ(s, nullptr);
    return out;
}

} // namespace

TEST(Guid, TextIsThirtySixLowerCaseCharactersInGroups)
{
    std::set<std::wstring> seen;
    for (int i = 0; i < 50; ++i) {
        GUID guid;
        ASSERT_EQ(CoCreateGuid(&guid), S_OK);
        const std::wstring s = text(guid);
        ASSERT_EQ(s.size(), 36u);
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(s[k], L'-') << s;
            else
                EXPECT_TRUE(std::iswdigit(s[k]) || (s[k] >= L'a' && s[k] <= L'f')) << s;
        }
        EXPECT_EQ(s[14], L'4') << s; // a random GUID
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(Guid, FieldsReadInTheirTextOrder)
{
    const GUID guid = {0x0123abcd, 0x00ef, 0xa001, {0x80, 0x01, 0x00, 0x11, 0x22, 0x33, 0x44, 0xff}};
    EXPECT_EQ(text(guid), L"0123abcd-00ef-a001-8001-0011223344ff");
}

TEST(Guid, NullArgumentsAreRefused)
{
    EXPECT_EQ(CoCreateGuid(nullptr), E_POINTER);
    RPC_WSTR s = nullptr;
    EXPECT_NE(UuidToStringW(nullptr, &s), RPC_S_OK);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(RpcStringFreeW(&s), RPC_S_OK); // freeing nothing is fine
    EXPECT_NE(RpcStringFreeW(nullptr), RPC_S_OK);
}

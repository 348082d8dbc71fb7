// What a failed assertion shows of a status and of a string.

#include <gtest/gtest.h>

TEST(TestPrinters, AStatusPrintsAsItsFirstDeclaredName)
{
    EXPECT_EQ(::testing::PrintToString(Acad::eOk), "eOk");
    EXPECT_EQ(::testing::PrintToString(Acad::eNotImplemented), "eNotImplementedYet");
    EXPECT_EQ(::testing::PrintToString(Acad::eMakeMeProxy), "eMakeMeProxy");
    EXPECT_EQ(::testing::PrintToString(static_cast<Acad::ErrorStatus>(9)), "ErrorStatus(9)");
}

TEST(TestPrinters, AStringPrintsAsQuotedText)
{
    EXPECT_EQ(::testing::PrintToString(CString(L"轴网 A")), "\"轴网 A\"");
    EXPECT_EQ(::testing::PrintToString(CString()), "\"\"");
}

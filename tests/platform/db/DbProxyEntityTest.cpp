// A proxy keeps the groups of a record no class reads and gives them back,
// also through a copy.

#include "arx/db/AcDbMemoryDxfFiler.h"
#include "arx/db/AcDbProxyEntity.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<ResItem> Record()
{
    return {
        ResItem::ofString(100, L"AcDbEntity"),
        ResItem::ofString(8, L"0"),
        ResItem::ofString(100, L"AcDbFoo"),
        ResItem::ofInt(70, 3),
        ResItem::ofPoint(10, AcGePoint3d(1, 2, 3)),
        ResItem::ofReal(40, 0.1),
        ResItem::ofString(1, L"轴网"),
        ResItem::ofString(1001, L"APP"),
        ResItem::ofInt(1070, 1),
    };
}

// The groups after the AcDbEntity part that the proxy writes.
std::vector<ResItem> Written(const AcDbProxyEntity& proxy)
{
    AcDbMemoryDxfFiler out;
    EXPECT_EQ(proxy.dxfOutFields(&out), Acad::eOk);
    std::vector<ResItem> items = out.items();
    while (!items.empty() && items.front().text != L"AcDbFoo")
        items.erase(items.begin());
    return items;
}

TEST(DbProxyEntityTest, KeepsTheGroupsUpToTheExtendedData)
{
    AcDbProxyEntity proxy(L"FOO", L"CFoo", L"FooApp", 1);
    AcDbMemoryDxfFiler in;
    in.items() = Record();
    ASSERT_EQ(proxy.dxfInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.atExtendedData());
    EXPECT_STREQ(proxy.originalDxfName(), L"FOO");
    EXPECT_STREQ(proxy.originalClassName(), L"CFoo");
    EXPECT_STREQ(proxy.applicationDescription(), L"FooApp");
    EXPECT_EQ(proxy.proxyFlags(), 1);

    const std::vector<ResItem> record = Record();
    const std::vector<ResItem> expected(record.begin() + 2, record.end() - 2);
    EXPECT_EQ(Written(proxy), expected);

    std::unique_ptr<AcRxObject> copied(proxy.clone());
    const AcDbProxyEntity* copy = AcDbProxyEntity::cast(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->originalDxfName(), L"FOO");
    EXPECT_STREQ(copy->originalClassName(), L"CFoo");
    EXPECT_STREQ(copy->applicationDescription(), L"FooApp");
    EXPECT_EQ(copy->proxyFlags(), 1);
    EXPECT_EQ(Written(*copy), expected);
}

} // namespace

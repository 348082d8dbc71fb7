#include "arx/db/AcDbDatabase.h"
#include "arx/db/detail/SharedResItems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every value of the two groups, the reals bit for bit.
void expectSame(const ResItem& got, const ResItem& want, std::size_t at)
{
    SCOPED_TRACE(testing::Message() << "group " << at << " (code " << want.code << ")");
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(got.text.str(), want.text.str());
    EXPECT_TRUE(sameBits(got.real, want.real));
    EXPECT_TRUE(sameBits(got.point.x, want.point.x) && sameBits(got.point.y, want.point.y) &&
                sameBits(got.point.z, want.point.z));
    EXPECT_EQ(got.integer, want.integer);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.bytes, want.bytes);
}

void expectSameList(const ResItemList& got, const ResItemList& want)
{
    ASSERT_EQ(got.items().size(), want.items().size());
    for (std::size_t i = 0; i < want.items().size(); ++i)
        expectSame(got.items()[i], want.items()[i], i);
}

} // namespace

// The packed groups read back as they were given, whatever their values:
// wide and narrow texts, signed zeros, extreme integers, ids, bytes with
// zeros in them, and values a group's kind does not use.
TEST(DbSharedResItems, GroupsReadBackValueForValue)
{
    AcDbDatabase db;
    const unsigned char raw[] = {0, 1, 0xFF, 0};
    ResItem stray = ResItem::ofString(1000, L"text");
    stray.real = -0.0;
    stray.integer = 7;
    ResItemList given;
    for (const ResItem& item : {
             ResItem::ofString(1001, L"QV_轴网"),
             ResItem::ofString(1000, L""),
             ResItem::ofString(1000, L"\u00e9\u00ff latin"),
             ResItem::ofString(1000, std::wstring(1, static_cast<wchar_t>(0x1F600)) + L"\u0100"),
             ResItem::ofReal(1040, -0.0),
             ResItem::ofReal(1040, std::numeric_limits<double>::denorm_min()),
             ResItem::ofPoint(1010, AcGePoint3d(-0.0, 1e300, -2.5)),
             ResItem::ofInt(1070, -32768),
             ResItem::ofInt(1071, std::numeric_limits<std::int32_t>::min()),
             ResItem::ofInt(160, std::numeric_limits<std::int64_t>::max()),
             ResItem::ofId(330, db.modelSpaceId()),
             ResItem::ofBytes(1004, raw, sizeof raw),
             ResItem::ofBytes(1004, nullptr, 0),
             stray,
         })
        given.append(item);

    const SharedResItems held(given);
    expectSameList(held.list(), given);
    ASSERT_EQ(held.appCount(), 1u);
    EXPECT_EQ(held.appName(0), CString(L"QV_轴网"));

    resbuf* chain = held.toChain();
    resbuf* expected = given.toChain();
    EXPECT_EQ(ResItemList(chain), ResItemList(expected));
    acutRelRb(chain);
    acutRelRb(expected);
}

// Groups differing only in the sign of a zero or in a value their kind does
// not use are not shared: each holder reads its own.
TEST(DbSharedResItems, GroupsDifferingInAnyBitKeepTheirOwnValues)
{
    const auto one = [](const ResItem& item) {
        ResItemList list;
        list.append(item);
        return SharedResItems(list);
    };
    ResItem withStray = ResItem::ofString(1000, L"a");
    withStray.integer = 1;
    const SharedResItems a = one(ResItem::ofReal(1040, 0.0));
    const SharedResItems b = one(ResItem::ofReal(1040, -0.0));
    const SharedResItems c = one(ResItem::ofString(1000, L"a"));
    const SharedResItems d = one(withStray);
    const SharedResItems e = one(ResItem::ofReal(1040, 0.0));
    EXPECT_TRUE(sameBits(b.list().items()[0].real, -0.0));
    EXPECT_TRUE(sameBits(e.list().items()[0].real, 0.0));
    EXPECT_EQ(d.list().items()[0].integer, 1);
    EXPECT_EQ(c.list().items()[0].integer, 0);

    const SharedResItems none;
    const SharedResItems empty{ResItemList()};
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toChain(), nullptr);
    EXPECT_EQ(none.appName(0), CString());
}

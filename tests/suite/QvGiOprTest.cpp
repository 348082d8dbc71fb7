#include "vemo/QvGiOpr.h"

#include "hooks/WorldDrawRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(QvGiOprTest, TextStyleDefaults)
{
    const CQvGiOpr::TextStyle style;
    EXPECT_EQ(style.position, AcGePoint3d::kOrigin);
    EXPECT_EQ(style.direction, AcGeVector3d::kXAxis);
    EXPECT_EQ(style.normal, AcGeVector3d::kZAxis);
    EXPECT_EQ(style.align, 1);
    EXPECT_EQ(style.color, 256);
    EXPECT_EQ(style.mode, 0);
    EXPECT_EQ(style.height, 150.0);
    EXPECT_EQ(style.fontName, CString(CQvGiOpr::kFontName));
}

TEST(QvGiOprTest, DrawEntTextRecordsOneTextWithTheStyle)
{
    CQvGiOpr::TextStyle style;
    style.position = AcGePoint3d(1, 2, 3);
    style.direction = AcGeVector3d(0, 1, 0);
    style.color = 3;
    style.height = 250.0;
    WorldDrawRecorder recorder;
    EXPECT_EQ(CQvGiOpr::DrawEntText(&recorder, L"轴 1", style, AcGePoint3dArray()), 1);
    ASSERT_EQ(recorder.texts().size(), 1u);
    const WorldDrawRecorder::Text& text = recorder.texts()[0];
    EXPECT_EQ(text.text, L"轴 1");
    EXPECT_EQ(text.position, style.position);
    EXPECT_EQ(text.direction, style.direction);
    EXPECT_EQ(text.normal, style.normal);
    EXPECT_EQ(text.height, 250.0);
    EXPECT_EQ(text.color, 3);
    EXPECT_TRUE(recorder.polylines().empty());

    EXPECT_EQ(CQvGiOpr::DrawEntText(nullptr, L"x", style, AcGePoint3dArray()), 0);
}

} // namespace

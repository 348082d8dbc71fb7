// Damaged DXF input: the read fails with a message that names the file and
// the line, and the database read into stays as it was.

#include "DxfTextTestSupport.h"
#include "support/DxfLines.h"
#include "support/SampleDrawing.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/dxf/DxfFile.h"
#include "arx/dxf/DxfOpenForRead.h"
#include "hooks/CommandLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace {

// A damage done to the sample's text: the line it is expected at (0 for
// any) and a part of the message.
struct Damage {
    const char* what;
    std::function<int(DxfLines&)> apply; // answers the expected line
    const wchar_t* message;
    DxfError::Kind kind;
};

using Kind = DxfError::Kind;

int at(DxfLines& lines, int code, const std::string& value, int from = 0)
{
    const int i = lines.find(code, value, from);
    EXPECT_GE(i, 0) << code << " " << value;
    return i;
}

class DxfBadInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ids = SampleDrawing::Build(&sample);
        good = dxf_test::dxfText(sample);
        SampleDrawing::Append(&target, new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), L"0");
        before = dxf_test::dxfText(target);
    }

    // Reads damaged text into the target: the status and the message.
    Acad::ErrorStatus read(const std::string& text, CString& message, Kind* kind = nullptr)
    {
        DxfFile::ReadReport report;
        const Acad::ErrorStatus status = DxfFile::ReadText(&target, text, L"bad.dxf", &message, &report);
        if (kind != nullptr)
            *kind = report.kind;
        return status;
    }

    std::string handleOf(AcDbObjectId id) const { return id.handle().asText().ToUtf8(); }

    AcDbDatabase sample;
    SampleDrawing::Ids ids;
    std::string good;
    AcDbDatabase target;
    std::string before;
};

} // namespace

TEST_F(DxfBadInput, EachDamageNamesItsLineAndLeavesTheTargetAsItWas)
{
    const std::string line = handleOf(ids.line);
    const std::string pline = handleOf(ids.polyline);
    const Damage damages[] = {
        {"unknown group code",
         [&](DxfLines& l) {
             const int i = at(l, 8, "QV_轴网", at(l, 5, line));
             l.setCode(i, " 85");
             return DxfLines::lineOf(i);
         },
         L"unknown group code 85", Kind::kStructure},
        {"non-number",
         [&](DxfLines& l) {
             const int i = at(l, 10, "0.0", at(l, 5, line));
             l.setValue(i, "0.0.1");
             return DxfLines::lineOf(i + 1);
         },
         L"group 10: \"0.0.1\" is not a number", Kind::kValue},
        {"integer out of range",
         [&](DxfLines& l) {
             const int i = at(l, 70, "1", at(l, 2, "LTYPE"));
             l.setValue(i, "99999");
             return DxfLines::lineOf(i + 1);
         },
         L"\"99999\" is out of range", Kind::kValue},
        {"huge vertex count",
         [&](DxfLines& l) {
             const int i = at(l, 90, "3", at(l, 5, pline));
             l.setValue(i, "2147483647");
             return 0;
         },
         L"3 vertices where group 90 gives 2147483647", Kind::kValue},
        {"group in a table head",
         [&](DxfLines& l) {
             const int i = at(l, 2, "LAYER");
             l.insertPair(i + 2, 10, "1.0");
             return DxfLines::lineOf(i + 2);
         },
         L"group 10 is misplaced in a TABLE record", Kind::kStructure},
        {"group before the first header variable",
         [&](DxfLines& l) {
             const int i = at(l, 2, "HEADER");
             l.insertPair(i + 2, 1, "x");
             return DxfLines::lineOf(i + 2);
         },
         L"group 1 is misplaced where a header variable (group 9) belongs", Kind::kStructure},
        {"entity in the tables",
         [&](DxfLines& l) {
             const int i = at(l, 0, "ENDTAB");
             l.insertPair(i, 5, handleOf(ids.erased));
             l.insertPair(i, 0, "LINE");
             return DxfLines::lineOf(i);
         },
         L"the record does not belong in the VPORT table", Kind::kStructure},
        {"record without a type",
         [&](DxfLines& l) {
             const int i = at(l, 0, "LINE", at(l, 2, "ENTITIES"));
             l.setValue(i, "");
             return DxfLines::lineOf(i);
         },
         L"a record without a type (group 0 is empty)", Kind::kStructure},
        {"record type with a control character",
         [&](DxfLines& l) {
             const int i = at(l, 0, "LINE", at(l, 2, "ENTITIES"));
             l.setValue(i, std::string("LI\0NE", 5));
             return DxfLines::lineOf(i);
         },
         L"a record type with a control character", Kind::kStructure},
        {"no EOF",
         [&](DxfLines& l) {
             l.erasePairs(l.size() - 2);
             return 0;
         },
         L"the file ends before its EOF record", Kind::kStructure},
        {"truncated in a value",
         [&](DxfLines& l) {
             const int i = at(l, 10, "0.0", at(l, 5, line));
             l.eraseRange(i + 1, l.size());
             return DxfLines::lineOf(i);
         },
         L"group 10: the file ends before the value", Kind::kStructure},
        {"truncated between records",
         [&](DxfLines& l) {
             const int i = at(l, 0, "LINE", at(l, 2, "ENTITIES"));
             l.eraseRange(i, l.size());
             return 0;
         },
         L"the file ends inside section ENTITIES", Kind::kStructure},
        {"handle used twice",
         [&](DxfLines& l) {
             const int i = at(l, 5, handleOf(ids.arc));
             l.setValue(i, line);
             return DxfLines::lineOf(i - 2);
         },
         L"the handle is already used at line", Kind::kReference},
        {"owner that is no block",
         [&](DxfLines& l) {
             const int i = at(l, 330, handleOf(sample.modelSpaceId()), at(l, 5, line));
             l.setValue(i, handleOf(sample.clayer()));
             return 0;
         },
         L"its owner (group 330) is no block table record", Kind::kReference},
        {"older format",
         [&](DxfLines& l) {
             const int i = at(l, 1, "AC1021");
             l.setValue(i, "AC1006");
             return DxfLines::lineOf(i + 1);
         },
         L"drawing format AC1006 is not read (R12, AC1009, or later is needed)", Kind::kVersion},
        {"text that is not UTF-8",
         [&](DxfLines& l) {
             const int i = at(l, 1000, "二");
             l.setValue(i, "\xB6\xFE");
             return DxfLines::lineOf(i + 1);
         },
         L"the text is not valid UTF-8", Kind::kEncoding},
        {"groups after EOF",
         [&](DxfLines& l) {
             l.insertPair(l.size(), 0, "LINE");
             return DxfLines::lineOf(l.size() - 2);
         },
         L"groups after the EOF record", Kind::kStructure},
        {"sections out of order",
         [&](DxfLines& l) {
             const int i = at(l, 2, "CLASSES");
             l.setValue(i, "ENTITIES");
             return DxfLines::lineOf(at(l, 2, "TABLES"));
         },
         L"section TABLES comes after section ENTITIES", Kind::kStructure},
        {"a section twice",
         [&](DxfLines& l) {
             const int i = at(l, 2, "CLASSES");
             l.setValue(i, "HEADER");
             return DxfLines::lineOf(i);
         },
         L"a second HEADER section", Kind::kStructure},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        DxfLines lines(good);
        const int line = d.apply(lines);
        CString message;
        Kind kind = Kind::kStructure;
        EXPECT_NE(read(lines.text(), message, &kind), Acad::eOk);
        EXPECT_EQ(kind, d.kind) << message.ToUtf8();
        EXPECT_EQ(message.Find(L"bad.dxf, line "), 0) << message.ToUtf8();
        EXPECT_GE(message.Find(d.message), 0) << message.ToUtf8();
        if (line > 0) {
            CString where;
            where.Format(L"bad.dxf, line %d: ", line);
            EXPECT_EQ(message.Find(where), 0) << message.ToUtf8();
        }
        EXPECT_TRUE(dxf_test::dxfText(target) == before);
    }
}

TEST_F(DxfBadInput, AMissingSectionReadsAsEmpty)
{
    AcDbDatabase whole(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&whole, good, L"good.dxf", &message), Acad::eOk) << message.ToUtf8();
    const std::size_t entities = DxfOpenForRead<AcDbBlockTableRecord>(whole.modelSpaceId())->entityIds().size();
    for (const char* section : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
        SCOPED_TRACE(section);
        DxfLines lines(good);
        const int name = lines.find(2, section);
        lines.eraseRange(name - 2, lines.find(0, "ENDSEC", name) + 2);
        ASSERT_EQ(read(lines.text(), message), Acad::eOk) << message.ToUtf8();
        DxfOpenForRead<AcDbBlockTableRecord> model(target.modelSpaceId());
        EXPECT_EQ(model->entityIds().size(), std::string(section) == "ENTITIES" ? 0u : entities);
        const std::string once = dxf_test::dxfText(target);
        AcDbDatabase again(false, true);
        ASSERT_EQ(DxfFile::ReadText(&again, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
        EXPECT_TRUE(dxf_test::dxfText(again) == once);
    }
}

TEST_F(DxfBadInput, EmptyAndForeignTextFailCleanly)
{
    const std::string texts[] = {"", "\n\n", "hello\nworld\n", "  0\nSECTION\n", "\xEF\xBB\xBF"};
    for (const std::string& text : texts) {
        CString message;
        EXPECT_NE(read(text, message), Acad::eOk) << text;
        EXPECT_EQ(message.Find(L"bad.dxf, line "), 0) << message.ToUtf8();
        EXPECT_TRUE(dxf_test::dxfText(target) == before);
    }
}

TEST_F(DxfBadInput, AGoodFileReplacesTheTargetsContents)
{
    CString message;
    ASSERT_EQ(read(good, message), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(dxf_test::dxfText(target) == good);
}

TEST_F(DxfBadInput, OpeningReportsOnStandardErrorOrInTheLogFile)
{
    ScratchDir dir;
    const CString missing = dir.file(L"无.dxf");
    CommandLine::Clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(target.dxfIn(missing), Acad::eFilerError);
    const std::string refusal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(refusal, (missing + L": the file cannot be read: No such file or directory\n").ToUtf8());
    EXPECT_TRUE(CommandLine::Transcript().IsEmpty());

    DxfLines lines(good);
    lines.setValue(lines.find(1, "AC1021"), "AC1006");
    const CString bad = dir.file(L"old.dxf");
    std::ofstream(bad.ToUtf8(), std::ios::binary) << lines.text();
    const CString log = dir.file(L"open.log");
    CommandLine::Clear();
    EXPECT_NE(target.dxfIn(bad, log), Acad::eOk);
    EXPECT_TRUE(CommandLine::Transcript().IsEmpty());
    std::ifstream in(log.ToUtf8());
    std::string logged;
    std::getline(in, logged);
    EXPECT_EQ(CString::FromUtf8(logged).Find(bad + L", line "), 0) << logged;
    EXPECT_TRUE(dxf_test::dxfText(target) == before);
}

TEST(DxfSave, AFailedSaveLeavesTheExistingFileAsItWas)
{
    ScratchDir dir;
    const CString path = dir.file(L"drawing.dxf");
    std::ofstream(path.ToUtf8(), std::ios::binary) << "old contents";
    AcDbDatabase db;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SampleDrawing::Append(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(nan, 1, 0)), L"0");
    CommandLine::Clear();
    EXPECT_NE(db.dxfOut(path), Acad::eOk);
    EXPECT_GE(CommandLine::Transcript().Find(L"LINE"), 0) << CommandLine::Transcript().ToUtf8();
    std::ifstream in(path.ToUtf8());
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1)
        << "a temporary file was left";
    EXPECT_EQ(db.dxfOut(dir.file(L"no/such/dir/x.dxf")), Acad::eFilerError);
    AcDbDatabase empty(false);
    EXPECT_EQ(empty.dxfOut(path), Acad::eFilerError);
    EXPECT_GE(CommandLine::Transcript().Find(L"the drawing has no model or paper space"), 0);
}

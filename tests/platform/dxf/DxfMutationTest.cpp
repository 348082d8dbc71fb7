// Seeded random damage to written DXF files: every read either succeeds
// with a drawing that can be saved and read again, or fails with a message
// naming the file and a line and leaves the target as it was. Never a
// crash or a hang (the suite runs this under ASan and UBSan).

#include "DxfTextTestSupport.h"
#include "support/SampleDrawing.h"
#include "support/TextLines.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/dxf/DxfFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    std::string mutate(const std::string& text)
    {
        std::vector<std::string> lines = textLines(text);
        switch (pick(8)) {
        case 0:
            lines.erase(lines.begin() + pick(lines.size()));
            break;
        case 1: {
            const std::size_t i = pick(lines.size());
            lines.insert(lines.begin() + i, lines[i]);
            break;
        }
        case 2: {
            const std::size_t i = pick(lines.size() - 1);
            std::swap(lines[i], lines[i + 1]);
            break;
        }
        case 3:
            lines[pick(lines.size() / 2) * 2 + 1] = garbage();
            break;
        case 4:
            lines[pick(lines.size() / 2) * 2] = code();
            break;
        case 5:
            return text.substr(0, pick(text.size()));
        case 6: {
            const std::size_t i = pick(lines.size() / 2) * 2;
            lines.insert(lines.begin() + i, {code(), garbage()});
            break;
        }
        default: {
            std::string damaged = text;
            damaged[pick(damaged.size())] = static_cast<char>(pick(256));
            return damaged;
        }
        }
        return joined(lines);
    }

private:
    std::size_t pick(std::size_t n)
    {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }

    std::string garbage()
    {
        static const char* const values[] = {"",           "x",         "-1",         "0",
                                             "1",          "32768",     "2147483647", "99999999999999999999",
                                             "1e400",      "nan",       "-0.0",       "FFFFFFFFFFFFFFFF",
                                             "1F",         "\xC3",      "SECTION",    "ENDSEC",
                                             "EOF",        "ENDTAB",    "ENDBLK",     "BLOCK",
                                             "LINE",       "DIMENSION", "*D1",        "*Model_Space",
                                             "AcDbEntity", "{",         "}",          "{ACAD_XDICTIONARY",
                                             "ACAD",       "0"};
        return values[pick(sizeof values / sizeof values[0])];
    }

    std::string code()
    {
        static const char* const codes[] = {"  0",  "  1",  "  2",  "  5", "  8", " 10", " 20", " 40", " 62",  " 70",
                                            " 90",  "100",  "102",  "105", "330", "340", "350", "360", "1001", "1002",
                                            "1005", "1010", "1071", " 85", "-3",  "abc", "",    "999"};
        return codes[pick(sizeof codes / sizeof codes[0])];
    }

    std::mt19937 m_random;
};

std::string sampleText()
{
    AcDbDatabase db;
    SampleDrawing::Build(&db);
    return dxf_test::dxfText(db);
}

std::string defaultText()
{
    AcDbDatabase db;
    return dxf_test::dxfText(db);
}

std::string dimensionsText()
{
    AcDbDatabase db;
    SampleDrawing::AddLayer(&db, L"轴", 2);
    for (int i = 0; i < 3; ++i) {
        const AcGePoint3d c(i * 1000.0, 0, 0);
        SampleDrawing::Append(&db,
                              new AcDb3PointAngularDimension(c, c + AcGeVector3d(100, 0, 0),
                                                             c + AcGeVector3d(0, 100, 0), c + AcGeVector3d(150, 0, 0)),
                              L"轴");
    }
    return dxf_test::dxfText(db);
}

// Blocks inserting each other twice, three deep: a damaged name may make a
// block insert itself or a layout.
std::string nestedText()
{
    AcDbDatabase db;
    AcDbObjectId inner = SampleDrawing::AddBlock(&db, L"N3");
    SampleDrawing::Append(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), L"0", inner);
    for (const wchar_t* name : {L"N2", L"N1"}) {
        const AcDbObjectId block = SampleDrawing::AddBlock(&db, name);
        for (int i = 0; i < 2; ++i)
            SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d(i, 0, 0), inner), L"0", block);
        inner = block;
    }
    SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d::kOrigin, inner), L"0");
    return dxf_test::dxfText(db);
}

} // namespace

TEST(DxfMutation, DamagedFilesReadOrFailCleanly)
{
    AcDbDatabase target;
    SampleDrawing::Append(&target, new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), L"0");
    const std::string before = dxf_test::dxfText(target);
    const std::string sources[] = {defaultText(), sampleText(), dimensionsText(), nestedText()};
    Mutator mutator(20240521);
    int failures = 0;
    for (const std::string& source : sources) {
        for (int round = 0; round < 150; ++round) {
            const std::string damaged = mutator.mutate(source);
            CString message;
            AcDbDatabase scratch(false);
            if (DxfFile::ReadText(&scratch, damaged, L"m.dxf", &message) == Acad::eOk) {
                const std::string again = dxf_test::dxfText(scratch);
                AcDbDatabase back(false);
                EXPECT_EQ(DxfFile::ReadText(&back, again, L"again.dxf", &message), Acad::eOk) << message.ToUtf8();
                EXPECT_TRUE(dxf_test::dxfText(back) == again);
                continue;
            }
            ++failures;
            EXPECT_EQ(message.Find(L"m.dxf, line "), 0) << message.ToUtf8();
            if (round % 10 == 0) {
                EXPECT_NE(DxfFile::ReadText(&target, damaged, L"m.dxf", &message), Acad::eOk);
                EXPECT_TRUE(dxf_test::dxfText(target) == before);
            }
        }
    }
    EXPECT_GT(failures, 0);
}

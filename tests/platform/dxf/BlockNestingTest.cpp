// Blocks never contain themselves, and walks of nested blocks cost time
// linear in the drawing: through the API and in DXF files read. Cases that
// once hung run in a child process with a bound far above their normal time.

#include "DxfTextTestSupport.h"
#include "support/ChildProcess.h"
#include "support/DxfLines.h"
#include "support/DxfRecords.h"
#include "support/SampleDrawing.h"

#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/dxf/DxfFile.h"
#include "arx/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int kBoundSeconds = 30;

// TOP inserts MID twice, MID inserts LEAF twice, LEAF holds a line; model
// space holds an insert of TOP.
struct Nest {
    AcDbDatabase db;
    AcDbObjectId top, mid, leaf, topInsert, midInsert;

    Nest()
    {
        top = SampleDrawing::AddBlock(&db, L"TOP");
        mid = SampleDrawing::AddBlock(&db, L"MID");
        leaf = SampleDrawing::AddBlock(&db, L"LEAF");
        SampleDrawing::Append(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), L"0", leaf);
        for (int i = 0; i < 2; ++i) {
            midInsert = SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d(i, 0, 0), leaf), L"0", mid);
            SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d(0, i, 0), mid), L"0", top);
        }
        topInsert = SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d(0, 0, 0), top), L"0");
    }
};

Acad::ErrorStatus appendInsert(AcDbObjectId block, AcDbObjectId inserted)
{
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, inserted);
    const Acad::ErrorStatus status = record->appendAcDbEntity(reference);
    if (status == Acad::eOk)
        reference->close();
    else
        delete reference;
    record->close();
    return status;
}

// Runs the check in a child; a hang or a false answer fails the test.
void expectInChild(const char* what, const std::function<bool()>& check)
{
    const ChildResult result = RunInChild(check, kBoundSeconds);
    EXPECT_TRUE(result.passed) << what << ": " << result.what;
}

} // namespace

TEST(BlockNesting, TheHostRefusesInsertsThatWouldPutABlockInItself)
{
    Nest nest;
    EXPECT_EQ(appendInsert(nest.leaf, nest.leaf), Acad::eSelfReference);
    EXPECT_EQ(appendInsert(nest.leaf, nest.top), Acad::eSelfReference); // TOP holds LEAF through MID
    EXPECT_EQ(appendInsert(nest.mid, nest.db.modelSpaceId()), Acad::eSelfReference);
    EXPECT_EQ(appendInsert(nest.db.modelSpaceId(), nest.db.paperSpaceId()), Acad::eSelfReference);
    EXPECT_EQ(appendInsert(nest.db.modelSpaceId(), nest.leaf), Acad::eOk);
    EXPECT_EQ(appendInsert(nest.top, nest.leaf), Acad::eOk);

    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, nest.midInsert, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(reference->setBlockTableRecord(nest.top), Acad::eSelfReference);
    EXPECT_EQ(reference->setBlockTableRecord(nest.mid), Acad::eSelfReference);
    EXPECT_EQ(reference->setBlockTableRecord(nest.db.modelSpaceId()), Acad::eSelfReference);
    EXPECT_EQ(reference->blockTableRecord(), nest.leaf);
    reference->close();
}

TEST(BlockNesting, ANonFiniteTransformChangesNothing)
{
    AcDbDatabase db;
    const AcDbObjectId id = SampleDrawing::Append(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), L"0");
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
        move.entry[0][3] = bad;
        EXPECT_EQ(line->transformBy(move), Acad::eInvalidInput);
        AcGeMatrix3d turn = AcGeMatrix3d::rotation(bad, AcGeVector3d::kZAxis);
        EXPECT_EQ(line->transformBy(turn), Acad::eInvalidInput);
    }
    EXPECT_EQ(line->endPoint(), AcGePoint3d(1, 0, 0));
    line->close();
}

TEST(BlockNesting, ADoublingChainOfBlocksSavesAndReadsInLinearTime)
{
    // 31 blocks each inserting the next twice: 2^31 leaves when expanded.
    expectInChild("doubling chain", [] {
        AcDbDatabase db;
        AcDbObjectId next = SampleDrawing::AddBlock(&db, L"B31");
        SampleDrawing::Append(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0)), L"0", next);
        for (int level = 30; level >= 0; --level) {
            CString name;
            name.Format(L"B%d", level);
            const AcDbObjectId block = SampleDrawing::AddBlock(&db, name);
            for (int i = 0; i < 2; ++i)
                SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d::kOrigin, next), L"0", block);
            next = block;
        }
        SampleDrawing::Append(&db, new AcDbBlockReference(AcGePoint3d(10, 0, 0), next), L"0");
        std::string text;
        if (DxfFile::WriteText(&db, text) != Acad::eOk)
            return false;
        const DxfRecords records = DxfRecords::Parse(text);
        const auto extMax = records.header.at("$EXTMAX");
        AcDbDatabase back(false, true);
        std::string again;
        return extMax.at(0).second == "11.0" && extMax.at(1).second == "2.0" &&
               DxfFile::ReadText(&back, text, L"chain.dxf") == Acad::eOk &&
               DxfFile::WriteText(&back, again) == Acad::eOk && again == text;
    });
}

namespace {

// A damage of the nest's DXF text and the parts of the message it gives.
struct Structural {
    const char* what;
    std::function<void(DxfLines&)> apply;
    const wchar_t* message;
    const wchar_t* name; // the block named, or null
};

int after(const DxfLines& lines, int code, const char* value, int from)
{
    const int i = lines.find(code, value, from);
    EXPECT_GE(i, 0) << code << " " << value;
    return i;
}

// The group 2 of the first INSERT of the section that names the block.
int insertName(const DxfLines& l, const char* section, const char* block)
{
    return after(l, 2, block, after(l, 0, "INSERT", after(l, 2, section, 0)));
}

} // namespace

TEST(BlockNesting, ReadingRefusesSelfContainingBlocksAndRecordsWithoutTheirGroups)
{
    Nest nest;
    const std::string good = dxf_test::dxfText(nest.db);
    const std::string handle = nest.topInsert.handle().asText().ToUtf8();
    const std::string style = DxfRecords::Parse(good).all("TABLES", "DIMSTYLE").at(0)->handle();
    const Structural cases[] = {
        {"block inserting itself", [](DxfLines& l) { l.setValue(insertName(l, "BLOCKS", "LEAF"), "MID"); },
         L"INSERT: block MID is a layout or would contain itself", L"MID"},
        {"blocks inserting each other", [](DxfLines& l) { l.setValue(insertName(l, "BLOCKS", "LEAF"), "TOP"); },
         L"would contain itself", L"TOP"},
        {"insert of model space", [](DxfLines& l) { l.setValue(insertName(l, "ENTITIES", "TOP"), "*Model_Space"); },
         L"is a layout", L"*Model_Space"},
        {"insert of paper space in a block",
         [](DxfLines& l) { l.setValue(insertName(l, "BLOCKS", "LEAF"), "*Paper_Space"); }, L"is a layout",
         L"*Paper_Space"},
        {"insert without its block name", [](DxfLines& l) { l.erasePairs(insertName(l, "ENTITIES", "TOP")); },
         L"INSERT: the block name (group 2) is missing", nullptr},
        {"entity without its handle", [&](DxfLines& l) { l.erasePairs(after(l, 5, handle.c_str(), 0)); },
         L"the record has no handle", nullptr},
        {"dimension style without its handle", [&](DxfLines& l) { l.erasePairs(after(l, 105, style.c_str(), 0)); },
         L"the record has no handle", nullptr},
    };
    for (const Structural& c : cases) {
        SCOPED_TRACE(c.what);
        expectInChild(c.what, [&] {
            DxfLines lines(good);
            c.apply(lines);
            AcDbDatabase target;
            const std::string before = dxf_test::dxfText(target);
            CString message;
            const Acad::ErrorStatus status = DxfFile::ReadText(&target, lines.text(), L"nest.dxf", &message);
            const bool named = c.name == nullptr || message.Find(c.name) >= 0;
            if (status == Acad::eOk || message.Find(L"nest.dxf, line ") != 0 || message.Find(c.message) < 0 || !named) {
                std::fprintf(stderr, "%s\n", message.ToUtf8().c_str());
                return false;
            }
            return dxf_test::dxfText(target) == before;
        });
    }
}

TEST(BlockNesting, ARecordWithoutItsOwnerBelongsWhereItStands)
{
    Nest nest;
    const std::string good = dxf_test::dxfText(nest.db);
    DxfLines lines(good);
    const std::string model = nest.db.modelSpaceId().handle().asText().ToUtf8();
    const std::string leaf = nest.leaf.handle().asText().ToUtf8();
    const int entities = lines.find(2, "ENTITIES");
    lines.erasePairs(lines.find(330, model, lines.find(0, "INSERT", entities)));
    const int leafBlock = lines.find(330, leaf, lines.find(2, "BLOCKS")); // the BLOCK record
    lines.erasePairs(lines.find(330, leaf, leafBlock + 2));               // its line
    lines.erasePairs(leafBlock);
    ASSERT_NE(lines.text(), good);
    AcDbDatabase back(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&back, lines.text(), L"owners.dxf", &message), Acad::eOk) << message.ToUtf8();
    EXPECT_EQ(dxf_test::dxfText(back), good);
}

// Drawings written by another program (the independent reader, Debian's
// python3-ezdxf, through tests/tools/ezdxf_corpus.py, at test time): they
// open with every entity by type, layer and handle, the axis tags read
// back, and they save to a file the other program audits clean and finds
// the same entities in.

#include "support/EzdxfCorpus.h"
#include "support/EzdxfReport.h"
#include "support/SampleDrawing.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/AcDbLinetypeTableRecord.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/db/ResBuf.h"
#include "arx/dxf/DxfFile.h"
#include "arx/dxf/DxfOpenForRead.h"
#include "arx/dxf/DxfRecordTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Entry = EzdxfCorpus::Entry;

std::vector<Entry> sorted(std::vector<Entry> entries)
{
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Model space as this system sees it, and the handles of the entities
// that carry the test's axis tag. Without the parts of an entity that follow
// it (attributes, vertices, the end of the sequence), which the other
// program lists under their parent.
std::vector<Entry> modelSpace(AcDbDatabase& db, std::vector<std::string>& tagged)
{
    std::vector<Entry> out;
    DxfOpenForRead<AcDbBlockTableRecord> space(db.modelSpaceId());
    for (AcDbObjectId id : space->entityIds()) {
        DxfOpenForRead<AcDbEntity> entity(id);
        const CString type = DxfRecordTypes::NameOf(entity.get());
        if (type == L"ATTRIB" || type == L"VERTEX" || type == L"SEQEND")
            continue;
        out.emplace_back(DxfRecordTypes::NameOf(entity.get()).ToUtf8(), entity->layer().ToUtf8(),
                         id.handle().asText().ToUtf8());
        resbuf* tag = entity->xData(L"QV_AXIS_TEST");
        if (tag != nullptr && tag->rbnext != nullptr && tag->rbnext->rbnext != nullptr &&
            CString(tag->rbnext->rbnext->resval.rstring) == L"APPTYPE_AXIS")
            tagged.push_back(id.handle().asText().ToUtf8());
        acutRelRb(tag);
    }
    return out;
}

std::vector<Entry> seenBy(const EzdxfReport& report)
{
    std::vector<Entry> out;
    const JsonValue& entities = report.modelSpace();
    for (int i = 0; i < entities.size(); ++i)
        out.emplace_back(entities[i]["type"].utf8(), entities[i]["layer"].utf8(), entities[i]["handle"].utf8());
    return out;
}

void expectAuditedClean(const CString& path, const std::vector<Entry>& expected)
{
    const EzdxfReport report = EzdxfReport::Read(path);
    ASSERT_TRUE(report.loaded()) << report.error();
    EXPECT_TRUE(report.errors().empty()) << report.errors().front();
    EXPECT_TRUE(report.fixes().empty()) << report.fixes().front();
    EXPECT_EQ(sorted(seenBy(report)), sorted(expected));
}

} // namespace

TEST(DxfOtherPrograms, DrawingsOfEveryVersionOpenAndSaveWithTheirEntities)
{
    ScratchDir dir;
    const std::vector<EzdxfCorpus::Drawing> corpus = EzdxfCorpus::Write(dir.path());
    ASSERT_EQ(corpus.size(), 6u) << "the corpus script wrote no drawings";
    for (const EzdxfCorpus::Drawing& w : corpus) {
        SCOPED_TRACE(w.file);
        AcDbDatabase db(false, true);
        CString message;
        ASSERT_EQ(DxfFile::Read(&db, dir.file(CString::FromUtf8(w.file)), &message), Acad::eOk) << message.ToUtf8();
        std::vector<std::string> tagged;
        EXPECT_EQ(sorted(modelSpace(db, tagged)), sorted(w.entities));
        std::sort(tagged.begin(), tagged.end());
        std::vector<std::string> expectedTags = w.tagged;
        std::sort(expectedTags.begin(), expectedTags.end());
        EXPECT_EQ(tagged, expectedTags);

        const CString saved = dir.file(L"saved-" + CString::FromUtf8(w.file));
        ASSERT_EQ(DxfFile::Write(&db, saved, &message), Acad::eOk) << message.ToUtf8();
        expectAuditedClean(saved, w.entities);
        AcDbDatabase again(false, true);
        ASSERT_EQ(DxfFile::Read(&again, saved, &message), Acad::eOk) << message.ToUtf8();
        std::string once;
        std::string twice;
        ASSERT_EQ(DxfFile::WriteText(&db, once), Acad::eOk);
        ASSERT_EQ(DxfFile::WriteText(&again, twice), Acad::eOk);
        EXPECT_TRUE(once == twice);
    }
}

TEST(DxfOtherPrograms, DashesStyleVariablesAndCodePageTextsReadAsWritten)
{
    ScratchDir dir;
    ASSERT_EQ(EzdxfCorpus::Write(dir.path()).size(), 6u);
    for (const wchar_t* file : {L"R2000.dxf", L"R2018.dxf"}) {
        AcDbDatabase db(false, true);
        ASSERT_EQ(DxfFile::Read(&db, dir.file(file)), Acad::eOk);
        DxfOpenForRead<AcDbLinetypeTable> linetypes(db.linetypeTableId());
        AcDbObjectId id;
        ASSERT_EQ(linetypes->getAt(L"DASHDOT_QV", id), Acad::eOk);
        DxfOpenForRead<AcDbLinetypeTableRecord> dashDot(id);
        ASSERT_EQ(dashDot->numDashes(), 4);
        EXPECT_DOUBLE_EQ(dashDot->patternLength(), 1.4);
        EXPECT_DOUBLE_EQ(dashDot->dashLengthAt(0), 1.0);
        EXPECT_DOUBLE_EQ(dashDot->dashLengthAt(1), -0.2);
        EXPECT_DOUBLE_EQ(dashDot->dashLengthAt(2), 0.0);
        // The dimension style's variables of AC1021 and later.
        DxfOpenForRead<AcDbDimStyleTable> styles(db.dimStyleTableId());
        ASSERT_EQ(styles->getAt(L"QV_OTHER", id), Acad::eOk);
        DxfOpenForRead<AcDbDimStyleTableRecord> style(id);
        const bool later = CString(file) == L"R2018.dxf";
        EXPECT_DOUBLE_EQ(style->dimfxl(), later ? 2.5 : 1.0);
        EXPECT_EQ(style->dimfxlenOn(), later);
        EXPECT_EQ(style->dimtfill(), later ? 2 : 0);
        EXPECT_EQ(style->dimtfillclr().colorIndex(), later ? 5 : 0);
        // The older file's texts, in ANSI_936 with a \U+ escape, read as Unicode.
        std::string text;
        ASSERT_EQ(DxfFile::WriteText(&db, text), Acad::eOk);
        EXPECT_NE(text.find("轴网 text"), std::string::npos) << CString(file).ToUtf8();
        EXPECT_NE(text.find("雪 \xE2\x98\x83"), std::string::npos) << CString(file).ToUtf8();
    }
}

TEST(DxfOtherPrograms, TheSystemsOwnDrawingSavedByTheOtherProgramOpensWithItsTags)
{
    ScratchDir dir;
    AcDbDatabase sample;
    const SampleDrawing::Ids ids = SampleDrawing::Build(&sample);
    const CString ours = dir.file(L"ours.dxf");
    ASSERT_EQ(DxfFile::Write(&sample, ours), Acad::eOk);
    const CString theirs = dir.file(L"theirs.dxf");
    ASSERT_TRUE(EzdxfCorpus::Resave(ours, theirs));
    AcDbDatabase db(false, true);
    CString message;
    ASSERT_EQ(DxfFile::Read(&db, theirs, &message), Acad::eOk) << message.ToUtf8();
    AcDbObjectId line;
    ASSERT_EQ(db.getAcDbObjectId(line, false, ids.line.handle()), Acad::eOk);
    DxfOpenForRead<AcDbEntity> entity(line);
    ASSERT_NE(entity.get(), nullptr);
    resbuf* tag = entity->xData(L"QV_TEST");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(CString(tag->rbnext->rbnext->resval.rstring), L"APPTYPE_AXIS");
    acutRelRb(tag);
    EXPECT_EQ(entity->layer(), L"QV_轴网");
}

// A drawing with a straight and an arc CAxisDim written as DXF: read by the
// independent reader, read back by the host with the class registered, and
// by a host without it, which keeps them as proxies.

#include "DrawingFixture.h"

#include "drawing/AxisDim.h"

#include "support/DxfLines.h"
#include "support/DxfRecords.h"
#include "support/EzdxfReport.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/rx/AcRxDictionary.h"
#include "arxbase/GUtilDb.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

std::string ReadText(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const CString& path, const std::string& text) { std::ofstream(path.ToUtf8(), std::ios::binary) << text; }

// The CLASS entry an AXISDIM proxy is expected to keep.
struct KeptClass {
    const wchar_t* className;
    const wchar_t* application;
    int proxyFlags;
};

// "" when the drawing holds two AXISDIM proxies on the dimension layer that
// kept the entry.
std::string CheckProxies(const AcDbDatabase& db, const KeptClass& kept)
{
    int proxies = 0;
    for (AcDbObjectId id : ModelSpaceOf(db)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            return "an entity does not open";
        const AcDbProxyEntity* proxy = AcDbProxyEntity::cast(entity);
        if (proxy != nullptr && CString(proxy->originalDxfName()) == L"AXISDIM" &&
            CString(proxy->originalClassName()) == kept.className &&
            CString(proxy->applicationDescription()) == kept.application && proxy->proxyFlags() == kept.proxyFlags &&
            entity->layer() == kDimLayer)
            ++proxies;
        entity->close();
    }
    return proxies == 2 ? "" : "expected 2 proxies of AXISDIM, found " + std::to_string(proxies);
}

// What the child process without the class reports, "" when all is well.
std::string ReadWithoutTheClass(const CString& in, const CString& out)
{
    acrxClassDictionary->remove(L"CAxisDim");
    if (acrxFindClassByDxfName(L"AXISDIM") != nullptr)
        return "the class is still registered";
    AcDbDatabase db(false, true);
    if (db.dxfIn(in.GetString()) != Acad::eOk)
        return "the drawing does not open";
    const std::string problem = CheckProxies(db, KeptClass{L"CAxisDim", L"Kestrum", 1});
    if (!problem.empty())
        return problem;
    if (db.dxfOut(out.GetString()) != Acad::eOk)
        return "the drawing with proxies cannot be saved";
    if (ReadText(out) != ReadText(in))
        return "the saved drawing differs from the one read";
    return "";
}

// The same for a drawing whose CLASSES section does not name AXISDIM: the
// records are kept as proxies of their record type, under the last subclass
// marker and without an application, and the saved drawing opens again.
std::string KeepWithoutTheClass(const CString& in, const CString& out)
{
    acrxClassDictionary->remove(L"CAxisDim");
    AcDbDatabase db(false, true);
    if (db.dxfIn(in.GetString()) != Acad::eOk)
        return "the drawing does not open";
    const std::string problem = CheckProxies(db, KeptClass{L"AcDbEntity", L"", 0});
    if (!problem.empty())
        return problem;
    AcDbDatabase again(false, true);
    if (db.dxfOut(out.GetString()) != Acad::eOk || again.dxfIn(out.GetString()) != Acad::eOk)
        return "the drawing with proxies does not save and open again";
    if (ModelSpaceOf(again).size() != 2)
        return "the proxies are not saved";
    return "";
}

void ExitWith(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::exit(problem.empty() ? 0 : 1);
}

class AxisDimDxfTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        CAxisDim::rxInit();
        m_straight = Add(AcGePoint3d(0, -1500, 0), AcGePoint3d(6000, -1500, 0.25), nullptr);
        const AcGePoint3d center(0, 0, 0);
        m_arc = Add(AcGePoint3d(5000, 0, 0), AcGePoint3d(0, 5000, 0), &center);
        m_path = m_dir.file(L"axis-dims.dxf");
        ASSERT_EQ(db()->dxfOut(m_path.GetString()), Acad::eOk);
    }

    AcDbObjectId Add(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d* center)
    {
        auto* dim = new CAxisDim();
        if (center != nullptr)
            dim->setPoint(start, end, *center);
        else
            dim->setPoint(start, end);
        dim->setDimtxt(300.0);
        dim->setLayer(kDimLayer);
        AcDbObjectId id;
        if (CGUtilDb::append(db(), dim, id) == 0) {
            delete dim;
            ADD_FAILURE() << "not appended";
            return id;
        }
        dim->close();
        return id;
    }

    // The file with the version of the first AXISDIM record changed.
    CString WithNewerFirstRecord()
    {
        DxfLines lines(ReadText(m_path));
        const int record = lines.find(0, "AXISDIM", lines.find(2, "ENTITIES"));
        const int version = lines.find(70, "1", record);
        EXPECT_GT(record, 0);
        EXPECT_GT(version, record);
        lines.setValue(version, "2");
        const CString path = m_dir.file(L"newer.dxf");
        WriteText(path, lines.text());
        return path;
    }

    ScratchDir m_dir;
    CString m_path;
    AcDbObjectId m_straight;
    AcDbObjectId m_arc;
};

TEST_F(AxisDimDxfTest, TheIndependentReaderFindsNothingToRepair)
{
    const EzdxfReport report = EzdxfReport::Read(m_path);
    ASSERT_TRUE(report.loaded()) << report.error();
    for (const std::string& line : report.errors())
        ADD_FAILURE() << "error: " << line;
    for (const std::string& line : report.fixes())
        ADD_FAILURE() << "fix: " << line;
    EXPECT_EQ(report.count("AXISDIM", kDimLayer), 2);
}

TEST_F(AxisDimDxfTest, TheClassIsListedWithItsApplication)
{
    const DxfRecords records = DxfRecords::Parse(ReadText(m_path));
    const std::vector<const DxfRecords::Record*> classes = records.all("CLASSES", "CLASS");
    const DxfRecords::Record* entry = nullptr;
    for (const DxfRecords::Record* c : classes)
        if (c->value(1) == "AXISDIM")
            entry = c;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->value(2), "CAxisDim");
    EXPECT_EQ(entry->value(3), "Kestrum");
    EXPECT_EQ(entry->value(90), "1");
    EXPECT_EQ(entry->value(91), "2");
    EXPECT_EQ(entry->value(281), "1");
    EXPECT_EQ(records.all("ENTITIES", "AXISDIM").size(), 2u);
}

TEST_F(AxisDimDxfTest, ReadsBackEqualWithTheClassRegistered)
{
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(m_path.GetString()), Acad::eOk);
    const std::vector<AcDbObjectId> ids = ModelSpaceOf(back);
    ASSERT_EQ(ids.size(), 2u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const AcDbObjectId original = i == 0 ? m_straight : m_arc;
        EXPECT_EQ(ids[i].handle(), original.handle());
        Inspect<CAxisDim>(original, [&](CAxisDim& written) {
            TQvAcDbOpenAcTion<CAxisDim> open;
            CAxisDim* read = nullptr;
            ASSERT_EQ(open.OpenObject(read, ids[i], AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(read->IsArc(), written.IsArc());
            EXPECT_EQ(read->xLine1Point(), written.xLine1Point());
            EXPECT_EQ(read->xLine2Point(), written.xLine2Point());
            EXPECT_EQ(read->xLine2Point().z, written.xLine2Point().z);
            EXPECT_EQ(read->centerPoint(), written.centerPoint());
            EXPECT_EQ(read->dimtxt(), written.dimtxt());
            EXPECT_EQ(read->layer(), kDimLayer);
        });
    }
}

TEST_F(AxisDimDxfTest, WithoutTheClassTheyStayProxiesAndWriteBackUnchanged)
{
    const CString out = m_dir.file(L"proxies.dxf");
    EXPECT_EXIT(ExitWith(ReadWithoutTheClass(m_path, out)), ::testing::ExitedWithCode(0), "");
}

TEST_F(AxisDimDxfTest, ANewerRecordIsKeptAsAProxyBesideTheOthers)
{
    const CString newer = WithNewerFirstRecord();
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(newer.GetString()), Acad::eOk);
    const std::vector<AcDbObjectId> ids = ModelSpaceOf(back);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].objectClass(), AcDbProxyEntity::desc());
    EXPECT_EQ(ids[1].objectClass(), CAxisDim::desc());

    const CString again = m_dir.file(L"newer-again.dxf");
    ASSERT_EQ(back.dxfOut(again.GetString()), Acad::eOk);
    EXPECT_EQ(ReadText(again), ReadText(newer));
}

TEST_F(AxisDimDxfTest, WithoutTheClassAnUnlistedTypeIsKeptAsAProxy)
{
    DxfLines lines(ReadText(m_path));
    const int entry = lines.find(1, "AXISDIM");
    ASSERT_GT(entry, 0);
    lines.setValue(entry, "OTHERDIM");
    const CString path = m_dir.file(L"unlisted.dxf");
    WriteText(path, lines.text());
    const CString out = m_dir.file(L"unlisted-again.dxf");
    EXPECT_EXIT(ExitWith(KeepWithoutTheClass(path, out)), ::testing::ExitedWithCode(0), "");
}

TEST_F(AxisDimDxfTest, ANonFinitePointSavesNoFile)
{
    Add(AcGePoint3d(0, 0, 0), AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0), nullptr);
    const CString path = m_dir.file(L"nan.dxf");
    EXPECT_NE(db()->dxfOut(path.GetString()), Acad::eOk);
    EXPECT_FALSE(std::ifstream(path.ToUtf8()).good());
}

} // namespace

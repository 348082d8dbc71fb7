#include "drawing/QVDimension.h"

#include "drawing/NewObject.h"
#include "drawing/QvAcDbOpenAcTion.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbPolyline.h"

#include <cmath>

namespace {

const wchar_t* const kLineStyleName = L"QV_DIMSTYLE_LINE";
const wchar_t* const kArcStyleName = L"QV_DIMSTYLE";
const wchar_t* const kArrowBlockName = L"DimJJ_Arrow_Axis";
const wchar_t* const kTickBlockName = L"_ARCHTICK";

const double kDimGap = 100.0;
const double kDimExtension = 250.0;
const double kArrowSize = 150.0 / std::sqrt(2.0);

enum class BlockState { kFound, kMade, kNotMade, kNoTable };

// Dimension line, extension lines and text take the colour of their block.
void SetColoursByBlock(AcDbDimStyleTableRecord* style)
{
    AcCmColor byBlock;
    byBlock.setByBlock();
    style->setDimclrd(byBlock);
    style->setDimclre(byBlock);
    style->setDimclrt(byBlock);
}

// A two-vertex polyline appended to the block and closed; negative widths
// leave the polyline's defaults.
void AppendSegment(AcDbBlockTableRecord* block, const AcGePoint2d& from, const AcGePoint2d& to, double width,
                   double constantWidth)
{
    TNewObject<AcDbPolyline> polyline(new AcDbPolyline());
    polyline->addVertexAt(0, from, 0.0, width, width);
    polyline->addVertexAt(1, to, 0.0, width, width);
    if (constantWidth >= 0.0)
        polyline->setConstantWidth(constantWidth);
    block->appendAcDbEntity(polyline.get());
}

void FillArrowBlock(AcDbBlockTableRecord* block)
{
    AppendSegment(block, AcGePoint2d(-0.5, -0.5), AcGePoint2d(0.5, 0.5), -1.0, 0.4);
    AppendSegment(block, AcGePoint2d(0.0, 0.0), AcGePoint2d(-1.0, 0.0), -1.0, -1.0);
}

void FillTickBlock(AcDbBlockTableRecord* block)
{
    AppendSegment(block, AcGePoint2d(-0.5, -0.5), AcGePoint2d(0.5, 0.5), 0.15, -1.0);
}

// The block of that name in the database, made with its contents when it is
// missing (only looked up without a fill).
BlockState EnsureBlock(AcDbDatabase* db, const wchar_t* name, void (*fill)(AcDbBlockTableRecord*),
                       AcDbObjectId& blockId)
{
    blockId.setNull();
    TQvAcDbOpenAcTion<AcDbBlockTable> open;
    AcDbBlockTable* table = nullptr;
    if (db == nullptr ||
        open.OpenObject(table, db->blockTableId(), AcDb::kForRead, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return BlockState::kNoTable;
    BlockState state = BlockState::kNotMade;
    if (table->getAt(name, blockId) == Acad::eOk) {
        state = BlockState::kFound;
    } else if (fill != nullptr && table->upgradeOpen() == Acad::eOk) {
        TNewObject<AcDbBlockTableRecord> block(new AcDbBlockTableRecord());
        block->setName(name);
        if (table->add(blockId, block.get()) == Acad::eOk) {
            fill(block.get());
            state = BlockState::kMade;
        } else {
            blockId.setNull();
        }
    }
    return state;
}

// The name of the block; "" when it cannot be read.
CString BlockName(AcDbObjectId block)
{
    CString name;
    TQvAcDbOpenAcTion<AcDbBlockTableRecord> open;
    AcDbBlockTableRecord* record = nullptr;
    if (open.OpenObject(record, block, AcDb::kForRead, false, L"" __FILE__, __LINE__) == Acad::eOk)
        record->getName(name);
    return name;
}

// The block of the same name in the database for a block of another
// drawing; this system's own blocks are made when missing, any other block
// missing there gives a null id (the default arrow).
AcDbObjectId SameBlockIn(AcDbDatabase* db, AcDbObjectId foreignBlock)
{
    const CString name = BlockName(foreignBlock);
    AcDbObjectId id;
    if (name.IsEmpty())
        return id;
    void (*fill)(AcDbBlockTableRecord*) = name == kTickBlockName    ? FillTickBlock
                                          : name == kArrowBlockName ? FillArrowBlock
                                                                    : nullptr;
    EnsureBlock(db, name.GetString(), fill, id);
    return id;
}

// A style copied into another drawing would keep arrow blocks of its source
// drawing, which dangle there: they are pointed to the blocks of the same
// name in the target. Arrows named by block name resolve in the target anyway.
void RepointArrowBlocks(AcDbDimStyleTableRecord* style, AcDbDatabase* db)
{
    const struct {
        CString (AcDbDimStyleTableRecord::*name)() const;
        AcDbObjectId (AcDbDimStyleTableRecord::*get)() const;
        Acad::ErrorStatus (AcDbDimStyleTableRecord::*set)(AcDbObjectId);
    } arrows[] = {
        {&AcDbDimStyleTableRecord::dimblkName, &AcDbDimStyleTableRecord::dimblk, &AcDbDimStyleTableRecord::setDimblk},
        {&AcDbDimStyleTableRecord::dimblk1Name, &AcDbDimStyleTableRecord::dimblk1,
         &AcDbDimStyleTableRecord::setDimblk1},
        {&AcDbDimStyleTableRecord::dimblk2Name, &AcDbDimStyleTableRecord::dimblk2,
         &AcDbDimStyleTableRecord::setDimblk2},
        {&AcDbDimStyleTableRecord::dimldrblkName, &AcDbDimStyleTableRecord::dimldrblk,
         &AcDbDimStyleTableRecord::setDimldrblk},
    };
    for (const auto& arrow : arrows) {
        const AcDbObjectId block = (style->*arrow.get)();
        if ((style->*arrow.name)().IsEmpty() && !block.isNull() && block.database() != db)
            (style->*arrow.set)(SameBlockIn(db, block));
    }
}

} // namespace

CQVDimension::CQVDimension() = default;

CQVDimension::CQVDimension(const AcGePoint3d& first, const AcGePoint3d& second, const CString& layer)
    : m_ptDimLine(first),
      m_ptFirst(first),
      m_ptSecond(second),
      m_strLayer(layer)
{
}

CQVDimension::CQVDimension(const AcGePoint3d& centre, const AcGePoint3d& first, const AcGePoint3d& second,
                           const CString& layer)
    : m_ptDimLine(centre),
      m_ptFirst(first),
      m_ptSecond(second),
      m_strLayer(layer),
      m_nAngular(1)
{
}

CQVDimension::~CQVDimension() = default;

int CQVDimension::Create()
{
    EnsureArrowBlock();
    AcDbDimension* dimension = NewDimension(acdbHostApplicationServices()->workingDatabase());
    SetOverrides(dimension);
    AcDbObjectId id;
    if (const int status = AppendNew(dimension, id); status != 0)
        return status;
    return PlaceAndTag(id, m_strLayer);
}

// Without a style the dimension still carries its overrides.
AcDbDimension* CQVDimension::NewDimension(AcDbDatabase* db)
{
    AcDbObjectId styleId;
    if (m_nAngular == 0) {
        GetLineDimStyle(styleId, db);
        return new AcDbAlignedDimension(m_ptFirst, m_ptSecond, m_ptDimLine, nullptr, styleId);
    }
    GetArcDimStyle(styleId, db);
    return new AcDb3PointAngularDimension(m_ptDimLine, m_ptFirst, m_ptSecond, m_ptFirst, nullptr, styleId);
}

void CQVDimension::SetOverrides(AcDbDimension* dimension) const
{
    dimension->setDimgap(kDimGap);
    dimension->setDimtxt(m_dSize);
    dimension->setDimexe(kDimExtension);
    dimension->setDimasz(kArrowSize);
    dimension->setDimblk(kArrowBlockName);
}

bool CQVDimension::EnsureArrowBlock() { return EnsureArrowBlock(acdbHostApplicationServices()->workingDatabase()); }

bool CQVDimension::EnsureArrowBlock(AcDbDatabase* db)
{
    AcDbObjectId blockId;
    return EnsureBlock(db, kArrowBlockName, FillArrowBlock, blockId) != BlockState::kNoTable;
}

int CQVDimension::EnsureArchTickBlock(AcDbDatabase* db, AcDbObjectId& blockId)
{
    return EnsureBlock(db, kTickBlockName, FillTickBlock, blockId) == BlockState::kFound ? 1 : 0;
}

int CQVDimension::GetOrCreateDimStyle(const CString& name, AcDbObjectId& styleId, AcDbDatabase* db,
                                      AcDbObjectId sourceId)
{
    styleId.setNull();
    TQvAcDbOpenAcTion<AcDbDimStyleTable> open;
    AcDbDimStyleTable* table = nullptr;
    if (db == nullptr ||
        open.OpenObject(table, db->dimStyleTableId(), AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return 0;
    int result = 0;
    if (table->getAt(name.GetString(), styleId) == Acad::eOk) {
        result = 1;
    } else if (sourceId.isNull()) {
        AcDbObjectId blockId;
        EnsureArchTickBlock(db, blockId);
        result = AddStyle(table, NewDimStyle(blockId, name), styleId);
    } else {
        AcDbDimStyleTableRecord* style = CloneDimStyle(sourceId, name);
        if (style != nullptr)
            RepointArrowBlocks(style, db);
        result = AddStyle(table, style, styleId);
    }
    return result;
}

// A copy of the source under the name with line, extension line and text
// colours by block; every other variable is the source's. Null when the
// source cannot be read.
AcDbDimStyleTableRecord* CQVDimension::CloneDimStyle(AcDbObjectId sourceId, const CString& name)
{
    TQvAcDbOpenAcTion<AcDbDimStyleTableRecord> open;
    AcDbDimStyleTableRecord* source = nullptr;
    if (open.OpenObject(source, sourceId, AcDb::kForRead, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return nullptr;
    AcDbDimStyleTableRecord* style = AcDbDimStyleTableRecord::cast(source->clone());
    open.CloseAction();
    if (style == nullptr)
        return nullptr;
    style->setName(name.GetString());
    SetColoursByBlock(style);
    return style;
}

// Adds the record to the table and closes it: 1 with its id; a record the
// table refuses is deleted: 0 with a null id.
int CQVDimension::AddStyle(AcDbDimStyleTable* table, AcDbDimStyleTableRecord* style, AcDbObjectId& styleId)
{
    styleId.setNull();
    const TNewObject<AcDbDimStyleTableRecord> held(style);
    if (style == nullptr)
        return 0;
    if (table->add(styleId, style) != Acad::eOk) {
        styleId.setNull();
        return 0;
    }
    return 1;
}

int CQVDimension::GetArcDimStyle(AcDbObjectId& styleId, AcDbDatabase* db, AcDbObjectId sourceId)
{
    return GetOrCreateDimStyle(kArcStyleName, styleId, db, sourceId);
}

int CQVDimension::GetLineDimStyle(AcDbObjectId& styleId, AcDbDatabase* db, AcDbObjectId sourceId)
{
    return GetOrCreateDimStyle(kLineStyleName, styleId, db, sourceId);
}

int CQVDimension::FindDimStyle(AcDbDatabase* db, const CString& name, AcDbObjectId& styleId)
{
    TQvAcDbOpenAcTion<AcDbDimStyleTable> open;
    AcDbDimStyleTable* table = nullptr;
    if (db == nullptr ||
        open.OpenObject(table, db->dimStyleTableId(), AcDb::kForRead, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return 0;
    AcDbObjectId found;
    const bool has = table->getAt(name.GetString(), found) == Acad::eOk;
    open.CloseAction();
    if (has)
        styleId = found;
    return has ? 1 : 0;
}

AcDbDimStyleTableRecord* CQVDimension::NewDimStyle(AcDbObjectId blockId, const CString& name)
{
    auto* style = new AcDbDimStyleTableRecord();
    style->setName(name.GetString());
    SetDimStyleVars(style, blockId);
    return style;
}

void CQVDimension::SetDimStyleVars(AcDbDimStyleTableRecord* style, AcDbObjectId blockId)
{
    style->setDimadec(3);
    style->setDimtdec(0);
    style->setDimazin(2);
    style->setDimtad(1);
    style->setDimtih(false);
    style->setDimtoh(false);
    SetColoursByBlock(style);
    style->setDimtxt(m_dSize);
    style->setDimasz(kArrowSize);
    style->setDimdec(0);
    style->setDimgap(kDimGap);
    if (blockId.isValid()) {
        style->setDimblk(blockId);
        style->setDimblk1(blockId);
        style->setDimblk2(blockId);
        style->setDimldrblk(blockId);
    } else {
        style->setDimblk(kTickBlockName);
        style->setDimblk1(kTickBlockName);
        style->setDimblk2(kTickBlockName);
        style->setDimldrblk(kTickBlockName);
    }
    style->setDimzin(12);
    style->setDimexe(kDimExtension);
}

void CQVDimension::UpdateDimdecToZero(AcDbDatabase* db, int decimals)
{
    AcDbObjectId styleId;
    if (decimals < 0 || FindDimStyle(db, kLineStyleName, styleId) == 0)
        return;
    TQvAcDbOpenAcTion<AcDbDimStyleTableRecord> open;
    AcDbDimStyleTableRecord* style = nullptr;
    if (open.OpenObject(style, styleId, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return;
    style->setDimdec(decimals);
    style->setDimtdec(decimals);
}

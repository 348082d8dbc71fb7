#pragma once
// Tables and macro lists laid out by hand.
// clang-format off
// The dimension variables: X(Name, name, DXF group code, default). The
// group codes are those of the DIMSTYLE table and of the "DSTYLE" override
// data of a dimension.

#define QV_DIMVARS_DOUBLE(X)          \
    X(Dimaltf, dimaltf, 143, 25.4)    \
    X(Dimaltrnd, dimaltrnd, 148, 0.0) \
    X(Dimasz, dimasz, 41, 0.18)       \
    X(Dimcen, dimcen, 141, 0.09)      \
    X(Dimdle, dimdle, 46, 0.0)        \
    X(Dimdli, dimdli, 43, 0.38)       \
    X(Dimexe, dimexe, 44, 0.18)       \
    X(Dimexo, dimexo, 42, 0.0625)     \
    X(Dimfxl, dimfxl, 49, 1.0)        \
    X(Dimgap, dimgap, 147, 0.09)      \
    X(Dimlfac, dimlfac, 144, 1.0)     \
    X(Dimrnd, dimrnd, 45, 0.0)        \
    X(Dimscale, dimscale, 40, 1.0)    \
    X(Dimtfac, dimtfac, 146, 1.0)     \
    X(Dimtm, dimtm, 48, 0.0)          \
    X(Dimtp, dimtp, 47, 0.0)          \
    X(Dimtsz, dimtsz, 142, 0.0)       \
    X(Dimtvp, dimtvp, 145, 0.0)       \
    X(Dimtxt, dimtxt, 140, 0.18)

#define QV_DIMVARS_INT(X)            \
    X(Dimadec, dimadec, 179, 0)      \
    X(Dimaltd, dimaltd, 171, 2)      \
    X(Dimalttd, dimalttd, 274, 2)    \
    X(Dimalttz, dimalttz, 286, 0)    \
    X(Dimaltu, dimaltu, 273, 2)      \
    X(Dimaltz, dimaltz, 285, 0)      \
    X(Dimatfit, dimatfit, 289, 3)    \
    X(Dimaunit, dimaunit, 275, 0)    \
    X(Dimazin, dimazin, 79, 0)       \
    X(Dimdec, dimdec, 271, 4)        \
    X(Dimdsep, dimdsep, 278, 46)     \
    X(Dimfrac, dimfrac, 276, 0)      \
    X(Dimjust, dimjust, 280, 0)      \
    X(Dimlunit, dimlunit, 277, 2)    \
    X(Dimlwd, dimlwd, 371, -2)       \
    X(Dimlwe, dimlwe, 372, -2)       \
    X(Dimtad, dimtad, 77, 0)         \
    X(Dimtdec, dimtdec, 272, 4)      \
    X(Dimtfill, dimtfill, 69, 0)     \
    X(Dimtmove, dimtmove, 279, 0)    \
    X(Dimtolj, dimtolj, 283, 1)      \
    X(Dimtzin, dimtzin, 284, 0)      \
    X(Dimzin, dimzin, 78, 0)

#define QV_DIMVARS_BOOL(X)            \
    X(Dimalt, dimalt, 170, false)     \
    X(DimfxlenOn, dimfxlenOn, 290, false) \
    X(Dimlim, dimlim, 72, false)      \
    X(Dimsah, dimsah, 173, false)     \
    X(Dimsd1, dimsd1, 281, false)     \
    X(Dimsd2, dimsd2, 282, false)     \
    X(Dimse1, dimse1, 75, false)      \
    X(Dimse2, dimse2, 76, false)      \
    X(Dimsoxd, dimsoxd, 175, false)   \
    X(Dimtih, dimtih, 73, true)       \
    X(Dimtix, dimtix, 174, false)     \
    X(Dimtofl, dimtofl, 172, false)   \
    X(Dimtoh, dimtoh, 74, true)       \
    X(Dimtol, dimtol, 71, false)      \
    X(Dimupt, dimupt, 288, false)

// Colours, by block by default.
#define QV_DIMVARS_COLOR(X)         \
    X(Dimclrd, dimclrd, 176, 0)     \
    X(Dimclre, dimclre, 177, 0)     \
    X(Dimclrt, dimclrt, 178, 0)     \
    X(Dimtfillclr, dimtfillclr, 70, 0)

// Block references (arrowheads), set by id or by block name.
#define QV_DIMVARS_BLOCK(X)          \
    X(Dimblk, dimblk, 342, 0)        \
    X(Dimblk1, dimblk1, 343, 0)      \
    X(Dimblk2, dimblk2, 344, 0)      \
    X(Dimldrblk, dimldrblk, 341, 0)

#define QV_DIMVARS_ID(X)             \
    X(Dimtxsty, dimtxsty, 340, 0)

#define QV_DIMVARS_STRING(X)         \
    X(Dimpost, dimpost, 3, L"")      \
    X(Dimapost, dimapost, 4, L"")
// clang-format on

#pragma once
// A normalised listing of the entities of a drawing's model space, one a
// line in creation order, for golden files that show any drift of what is
// drawn: the class, layer, colour and linetype, the geometry with numbers
// rounded to 1e-6, texts, extended data and the xrecords of the extension
// dictionary. No handles; each grid identity (a GUID) is written {GRID1},
// {GRID2}... in order of first appearance, so that two draws list alike.

#include <string>

class AcDbDatabase;

class EntityListing {
public:
    static std::string OfModelSpace(AcDbDatabase* db);
    // A number rounded to 1e-6 without trailing zeros ("-0" is "0").
    static std::string Number(double value);
};

#pragma once
// One grid read back from the drawing: two ordered lists of axis-line ids,
// the axis number of every entry, and the grid's identity. The subclasses
// gather and order the lines; the base answers what needs only the numbers.
// List flag 1 names the first list, 0 the second.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"
#include "mfc/StringArray.h"

#include <vector>

class AcDbCurve;

class CAxisMap {
public:
    CAxisMap();
    virtual ~CAxisMap();

    // 0 here, 1 for a straight map, 2 for an arc map.
    virtual int GetMapType() const;
    virtual void Reserved();
    // The base stores the name and answers 0; a subclass answers 1 when it
    // built the map.
    virtual int BuildByIds(CString name, const AcDbObjectIdArray& ids);
    virtual int BuildByName(CString name);

    // The index of the first entry equal to the number, -1 when none is.
    int FindNumber(CString number, const CStringArray& numbers) const;
    // 1 with the number's index and list flag, the first list searched first;
    // 0 with the outs untouched.
    int LocateNumber(CString number, int& index, int& listFlag) const;
    int HasNumber(CString number) const;
    // 1 with the neighbouring number ("" at the end of the list); 0 with the
    // out untouched when no list holds the number.
    int PrevNumber(CString number, CString& prev) const;
    int NextNumber(CString number, CString& next) const;
    // 1 with index(a) - index(b) when both stand in one list; else 0.
    int NumberIndexDiff(CString a, CString b, int& diff) const;
    // The entry at the index of the list; "" for a flag other than 1 or 0.
    // An index outside the list throws CInvalidArgException.
    CString GetNumberAt(int index, int listFlag) const;
    // The first sub-axis number after the base that the map does not hold:
    // 1/X, 2/X, ... after X; (n+1)/Y, (n+2)/Y, ... after n/Y. "" when the
    // base gives no valid sub-axis number.
    CString AddSubAxisNumber(CString base) const;

    CString GetName() const { return m_name; }
    // The id or number list of the flag; the second list for any flag but 1.
    const AcDbObjectIdArray& GetIds(int listFlag) const;
    const CStringArray& GetNumbers(int listFlag) const;
    // The sort key of the id in its list (its offset along the grid); false
    // when no list holds it.
    bool KeyOf(AcDbObjectId id, int& listFlag, double& key) const;
    // The sort keys of the list, parallel to its ids.
    const std::vector<double>& GetKeys(int listFlag) const { return listFlag == 1 ? m_keys1 : m_keys2; }

protected:
    // The lines of one family, with their numbers, in input order.
    struct Family {
        AcDbObjectIdArray ids;
        std::vector<CString> numbers;
    };

    // The grid's axis lines on the axis layer of the current document.
    static AcDbObjectIdArray CollectAxisLines(const CString& name);
    struct Families {
        Family first;
        Family second;
    };

    // The distinct lines and arcs of the list whose tag names this map's
    // grid, split by the exact kind words, each family in input order.
    Families SelectFamilies(const AcDbObjectIdArray& ids, int kind1, int kind2) const;
    // Empties the lists and their keys.
    void Clear();
    void Append(int listFlag, AcDbObjectId id, const CString& number, double key);
    // The offset walk along the sort keys of the list, from the index.
    CString WalkList(int index, int listFlag, double offset, double& rest) const;
    // The indices of the keys in ascending order; equal keys keep their order.
    static std::vector<int> AscendingOrder(const std::vector<double>& keys);

    AcDbObjectIdArray m_ids1;
    AcDbObjectIdArray m_ids2;
    CStringArray m_numbers1;
    CStringArray m_numbers2;
    CString m_name;
    // The sort key of every entry, parallel to the id lists; the spacing of
    // two neighbours is the difference of their keys.
    std::vector<double> m_keys1;
    std::vector<double> m_keys2;

private:
    // The candidates the kind filter of the editing logic passes.
    static Family Confirm(const Family& candidates, int kind);
    static bool IsLineClass(const AcDbCurve* curve);
    CString FirstFreeFraction(CString numerator, const CString& denominator) const;
};

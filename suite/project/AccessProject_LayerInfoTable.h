#pragma once
// The project's layer-info table: per layer code (1001 the axis layer) the
// layer's name, colour index, line weight, linetype and plot flag, for the
// whole project (floor kWholeProject) or one floor. A floor without an entry
// of its own reads the whole project's.

#include "mfc/String.h"

class CProjectDatabase;

class CAccessProject_LayerInfoTable {
public:
    static constexpr int kWholeProject = -1000;

    // Works on the current project.
    CAccessProject_LayerInfoTable();
    explicit CAccessProject_LayerInfoTable(CProjectDatabase& db);

    // 1 with the outputs filled, 0 with them untouched when the code has no
    // entry, 0 with them empty (texts empty, numbers 0) when the table
    // cannot be read.
    int GetLayerInfo(int layerCode, CString& name, int& colorIndex, int& lineWeight, CString& lineType, int& plottable,
                     int floorId);
    // Adds or replaces an entry; 1 on success.
    int SetLayerInfo(int layerCode, const CString& name, int colorIndex, int lineWeight, const CString& lineType,
                     int plottable, int floorId);

private:
    int EnsureTable();
    int Write(int layerCode, const CString& name, int colorIndex, int lineWeight, const CString& lineType,
              int plottable, int floorId);

    CProjectDatabase& m_db;
};

#pragma once
// The suite's grid-face service: the grid-style XML text of a table by face
// name. It holds the faces of the axis tables.

#include "mfc/String.h"

class CGridFaceManager {
public:
    static CGridFaceManager* Instance();

    // The face's text; empty for an unknown name.
    CString GetGridFace(const CString& name) const;
};

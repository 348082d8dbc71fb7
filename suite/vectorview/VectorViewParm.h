#pragma once
// The control class of the preview controls: a vector view on a dialog.

#include "vectorview/VectorView.h"

class CVectorViewParm : public CVectorView {
    DECLARE_DYNCREATE(CVectorViewParm)
};

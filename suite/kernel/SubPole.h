#pragma once
// The logic kernel's registry of the column services another module offers:
// the crossings of the axis lines inside a window, with an angle for each,
// and the direction of a component's reference line at a point, kept by key.

#include "arx/AcArray.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <functional>

namespace SubCallBack {

class SubPole {
public:
    using ZhouJdbzFunc = int (*)(const AcGePoint3d& first, const AcGePoint3d& second, AcArray<double>& angles,
                                 AcGePoint3dArray& points);
    using GjDjbzFunc = int (*)(const AcGePoint3d& point, double& angle);

    // The key of the axis lines' direction service.
    static const CString strZhou;

    // Each answers 1, or 0 for a null function or an empty key; a new
    // registration replaces the old one.
    static int RegistZhouJdbz(ZhouJdbzFunc func);
    static int UnRegistZhouJdbz();
    static int RegistForGjDjbz(const CString& key, GjDjbzFunc func);
    static int UnRegistForGjDjbz(const CString& key);

    // Tests make the registry fail: the hook runs first in every registration
    // and withdrawal and may throw. None by default; an empty one clears it.
    static void SetFaultHook(std::function<void()> hook);

    // What the kernel calls; null when nothing is registered.
    static ZhouJdbzFunc GetZhouJdbz();
    static GjDjbzFunc GetGjDjbz(const CString& key);
};

} // namespace SubCallBack

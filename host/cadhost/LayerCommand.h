#pragma once
// The host's -LAYER: options Lock, Unlock, Color and Set on the layers of
// the working drawing, until Enter. Lock, Unlock and Color take a list of
// names joined by ","; a name ends at a space, like the entry of a keyword.

#include "mfc/String.h"

class LayerCommand {
public:
    static void Register(const wchar_t* group);

private:
    static void Run();
    static bool Lock(bool locked);
    static bool Color();
    static bool Set();
};

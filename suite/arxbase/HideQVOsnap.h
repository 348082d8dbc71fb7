#pragma once
// The suite's running object snaps off for a scope, as they were again at
// the end. Nested guards count; the snaps are back when the last one ends.

class CHideQVOsnap {
public:
    CHideQVOsnap();
    ~CHideQVOsnap();
    CHideQVOsnap(const CHideQVOsnap&) = delete;
    CHideQVOsnap& operator=(const CHideQVOsnap&) = delete;

    static bool IsOsnapOn();
};

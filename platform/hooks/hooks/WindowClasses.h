#pragma once
// Lets a test make the registration of a window class fail, as it does on
// the platform when the class library runs out of atoms.

class WindowClasses {
public:
    // The next RegisterClassW of this class name (any case) answers 0.
    static void FailNextRegistration(const wchar_t* className);
    // True once for a name given to FailNextRegistration.
    static bool TakeFailure(const wchar_t* className);
    static void Clear();
};

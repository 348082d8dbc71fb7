#pragma once
// COMPONENT (host only): makes each picked entity a building component of
// its own for the suite's logic kernel: a new component id with the typed
// type code, whose kind (point, line or area) the position service goes
// by. Components live for the session; they are not saved with the drawing.

class ComponentCommand {
public:
    static void Register(const wchar_t* group);

private:
    static void Make();
};

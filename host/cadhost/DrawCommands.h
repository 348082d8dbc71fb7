#pragma once
// The host's minimal drawing commands, enough to build the fixtures of the
// module's commands: LINE, PLINE, ARC (three points), CIRCLE (centre,
// radius), ELLIPSE (centre, axis end, other half axis) and ERASE (picks
// until Enter).

class DrawCommands {
public:
    static void Register(const wchar_t* group);

private:
    static void Line();
    static void Pline();
    static void Arc();
    static void Circle();
    static void Ellipse();
    static void Erase();
};

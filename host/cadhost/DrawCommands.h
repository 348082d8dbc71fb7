#pragma once
// The host's minimal drawing commands, enough to build the fixtures of the
// module's commands: LINE, PLINE, ARC (three points), CIRCLE (centre,
// radius), ELLIPSE (centre, axis end, other half axis), ERASE (picks
// until Enter) and COPY (a selection, a base point and a second point; the
// copies are deep clones, so entities that copy nothing, such as floating
// symbols, stay single).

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
    static void Copy();
};

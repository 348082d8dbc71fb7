#pragma once
// The host's view and history commands. This host draws no view: ZOOM and
// PAN take their answers and change nothing, REGEN reports the
// regeneration, AREA only runs (its reactors hear it start and end), and
// UNDO tells that nothing is undone: this host keeps no undo history.

class ViewCommands {
public:
    static void Register(const wchar_t* group);

private:
    static void Zoom();
    static void Pan();
    static void Regen();
    static void Area();
    static void Undo();
};

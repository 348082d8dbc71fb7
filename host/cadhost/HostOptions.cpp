#include "HostOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool readAperture(const char* text, double& value)
{
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value) && value > 0.0;
}

} // namespace

bool HostOptions::Parse(int argc, char** argv, std::string& error)
{
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        std::string* target = arg == "--module"    ? &module
                              : arg == "--project" ? &project
                              : arg == "--open"    ? &drawing
                                                   : nullptr;
        const bool isAperture = arg == "--aperture";
        if (target != nullptr || isAperture) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            const char* value = argv[++i];
            if (isAperture && !readAperture(value, aperture)) {
                error = std::string("--aperture needs a positive number, not \"") + value + "\"";
                return false;
            }
            if (target != nullptr)
                *target = value;
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        }
        if (haveScript) {
            error = "only one script: " + arg;
            return false;
        }
        script = arg;
        haveScript = true;
    }
    return true;
}

const char* HostOptions::Usage()
{
    return R"(usage: cadhost [--module FILE.arx] [--project FILE] [--open DRAWING.dxf] [--aperture UNITS] [SCRIPT | -]

The command-line CAD host. It opens the drawing (DXF) or a new one, loads
the module (by default Kestrum18_x64.arx beside the host), runs the script
(standard input without one, or with "-"), and unloads the module at the
end. The transcript goes to standard output; errors go to standard error
with the script line. Typed at a terminal, the host prompts "Command: ". The exit status is 1 when the script had an error
(an unknown command, a drawing not opened or saved, a grid not inserted)
or the module or project could not be loaded, 2 for a bad command line.

  --module FILE.arx   the module to load
  --project FILE      the project database (SQLite), created when missing
  --open DRAWING.dxf  the drawing to open instead of a new one
  --aperture UNITS    the pick aperture, in drawing units (default 1)

Script form: UTF-8 (with or without a byte-order mark), UTF-16 with its
mark, or GBK (code page 936: a script that is not well-formed UTF-8 is read
so, with a note on standard error); one command or one answer per line,
each line handed to the command or prompt that takes the next input:
  COMMAND        a command's global or local name, any case
  (blank line)   Enter: ends a list, or takes the default where one is
  x,y  x,y,z     a point; @dx,dy is relative to the last point, d<angle polar
  12.5           a number; an angle in degrees
  Keyword        a keyword of the prompt, any case (an unknown one asks again)
  text           a string; where the prompt ends a string at a space, the
                 rest of the line is the next input
  handle:2A      picks the entity of that handle (fresh drawings number
                 their entities deterministically)
  x,y            where an entity is wanted: picks the newest model-space
                 entity within the aperture of the point
  ^C             Esc: cancels the prompt
  ; comment      a comment line, skipped
A drag is answered with its drop point, a rotation with an angle. A
malformed answer asks the same prompt again with the next line. When the
script runs out while a prompt waits, the prompt is cancelled. Message boxes
(OK only) print as "[caption] text" and take no line. Text a command sends
to the command line runs before the next line of the script.

The view: the drawing window is 1600 x 900 pixels; ZOOM (a window, All/Extents,
Previous) and PAN change its view and send the window messages of a zoom
(two wheel turns, one mouse move) or a pan (one mouse move). VIEWINFO
prints the view window and how many window-message filters are installed.
SAVE and SAVEAS also write "NAME.marks" beside "NAME.dxf": what entities
of application classes (such as the floating axis symbols) draw, which
scripts/render_png.py --overlay lays over the picture of the drawing.

Host commands: NEW, OPEN, SAVE, SAVEAS (DXF), QUIT, ZOOM, PAN, REGEN,
ERASE, LINE, PLINE, ARC, CIRCLE, ELLIPSE, -LAYER (Lock/Unlock/Color/Set), AREA,
UNDO (nothing is undone), ARXLOAD, ARXUNLOAD, HELP, -BOUNDARY (internal
points, each giving the closed polyline of the smallest region of lines and
arcs around it; Advanced options, Boundary set, New: the lines and arcs to
use), COMPONENT (a type code, then the entities: each becomes a building
component of that type for the session, for TESTGJPOS and the position
service), and AXISFILE: the path of an ".axis" file, then an insertion
point; it inserts the file's grid there. A command that a module runs with acedCommand
takes its items as input in order.
A command word followed by a space takes the rest of the line as its input.
HELP (or ?) lists every command of the session, the host's and those the
loaded module registered, each with its group.

Dialogs (SHOWAXIS leaves its window open for the lines that follow). Each
word acts on the newest visible dialog; a control is named by its id or by
its caption (a hidden page's controls are not seen), and every input goes
through the dialog's own handling, then the posted messages are pumped:
  dialog list [all]        the dialogs and their visible controls, one line
                           each (all: hidden ones too)
  dialog text ID           the control's text (a table: its cells; a tab
                           control: its captions, the chosen one in [ ])
  dialog type ID TEXT      focuses the control and types the text (edits
                           raise their change notification, a table edits
                           its current cell)
  dialog key KEY           a key to the focused control: enter, tab, esc,
                           up, down, left, right, back, delete
  dialog click ID          a left click: a button presses, a radio checks
  dialog cell ID COL ROW   clicks a table cell (rows from 0), for typing
  dialog rclick ID X Y     a right click at the point (a table's row menu)
  dialog tab ID I          chooses tab I;  dialog item ID I: list item I
  menu CMD | none          the choice of the next popup menu (its id)
  file PATH | cancel       the answer of the next file dialog
  floors 1,3 | cancel      the floors checked in the next floor chooser
  answer ok|cancel|yes|no  the answer of the next message box (else OK/Yes)
  pending                  the next "is input pending" asks true (a
                           measuring then closes the design dialog)
  pump                     dispatches the posted messages
  preview FILE.png|.svg    writes the newest dialog's preview (control 228)
  modal {                  the lines up to "}" (the words above, one a
    ...                    line) run on the next modal dialog when it
  }                        opens; a modal dialog left open is cancelled
The measuring buttons take their points and picks from the next lines.
A table is filled row by row, each cell chosen with "dialog cell" and
typed with "dialog type" ("dialog key tab" keeps the column); the spacing
(column 1) of row 0 of the design page's table, say:
  dialog cell 226 1 0
  dialog type 226 3600
)";
}

#!/usr/bin/python3
"""Renders the model space of DXF drawings into PNG pictures.

    render_png.py [--overlay FILE] [--window X0 Y0 X1 Y1] DRAWING.dxf [...]

--overlay draws, over each drawing, what a host recorded of entities the
DXF cannot show as plain entities (lines "circle CX CY R COLOR", "text X Y
HEIGHT COLOR STRING", "polyline COLOR X1 Y1 ..."); --window shows only that
part of the drawing, as the host's view did. Each drawing is audited first; one with errors gets no picture. Each picture
is written beside its drawing, with the same name and the extension .png, and
its path is printed. Exits with 1 when any drawing could not be rendered. Uses ezdxf's drawing add-on with
matplotlib's Agg backend, so no display is needed.
"""

import argparse
import logging
import os
import sys

import matplotlib

matplotlib.use("Agg")
# Missing CAD fonts fall back to a default font; say nothing about it.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)

import matplotlib.patches as patches  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402
import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402

BACKGROUND = "#FFFFFF"
DPI = 150
LONGER_SIDE_INCHES = 12.0


def png_path(dxf_path):
    return os.path.splitext(dxf_path)[0] + ".png"


class AuditError(Exception):
    pass


# The colours of the host's first indices; others are drawn black.
ACI_COLOURS = {1: "#FF0000", 2: "#FFFF00", 3: "#00A000", 4: "#00C0C0", 5: "#0000FF", 6: "#FF00FF"}


def read_overlay(path):
    """The recorded shapes as (kind, colour index, values) triples."""
    shapes = []
    with open(path, encoding="utf-8") as overlay:
        for line in overlay:
            kind, _, rest = line.rstrip("\n").partition(" ")
            if kind == "circle":
                x, y, radius, colour = rest.split(" ")
                shapes.append((kind, int(colour), (float(x), float(y), float(radius))))
            elif kind == "text":
                x, y, height, colour, text = rest.split(" ", 4)
                shapes.append((kind, int(colour), (float(x), float(y), float(height), text)))
            elif kind == "polyline":
                colour, *values = rest.split(" ")
                coords = [float(v) for v in values]
                shapes.append((kind, int(colour), list(zip(coords[0::2], coords[1::2]))))
    return shapes


def draw_overlay(ax, fig, shapes):
    # Text heights are in drawing units: points from the axes' scale.
    (_, y0), (_, y1) = ax.transData.transform([(0.0, 0.0), (0.0, 1.0)])
    points_per_unit = abs(y1 - y0) * 72.0 / fig.dpi
    for kind, colour_index, values in shapes:
        colour = ACI_COLOURS.get(colour_index, "#000000")
        if kind == "circle":
            x, y, radius = values
            ax.add_patch(patches.Circle((x, y), radius, fill=False, edgecolor=colour, linewidth=1.0))
        elif kind == "text":
            x, y, height, text = values
            ax.text(x, y, text, color=colour, fontsize=max(1.0, height * points_per_unit))
        elif kind == "polyline" and values:
            xs, ys = zip(*values)
            ax.plot(xs, ys, color=colour, linewidth=1.0)


def render(dxf_path, out_path, overlay=None, window=None):
    doc = ezdxf.readfile(dxf_path)
    auditor = doc.audit()
    if auditor.has_errors:
        raise AuditError("; ".join(str(e.message) for e in auditor.errors))
    msp = doc.modelspace()
    fig = plt.figure(dpi=DPI)
    try:
        ax = fig.add_axes((0.02, 0.02, 0.96, 0.96))
        ctx = RenderContext(doc)
        props = LayoutProperties.from_layout(msp)
        props.set_colors(BACKGROUND)
        Frontend(ctx, MatplotlibBackend(ax)).draw_layout(
            msp, finalize=True, layout_properties=props
        )
        # The backend gives the figure the drawing's aspect ratio; enlarge it.
        width, height = fig.get_size_inches()
        scale = LONGER_SIDE_INCHES / max(width, height)
        fig.set_size_inches(width * scale, height * scale)
        if window is not None:
            x0, y0, x1, y1 = window
            ax.set_xlim(x0, x1)
            ax.set_ylim(y0, y1)
            fig.set_size_inches(LONGER_SIDE_INCHES, LONGER_SIDE_INCHES * (y1 - y0) / max(x1 - x0, 1e-9))
        if overlay:
            draw_overlay(ax, fig, overlay)
        fig.savefig(out_path, dpi=DPI, facecolor=BACKGROUND)
    finally:
        plt.close(fig)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--overlay")
    parser.add_argument("--window", nargs=4, type=float)
    parser.add_argument("drawings", nargs="+")
    args = parser.parse_args(argv[1:])
    failed = 0
    for dxf_path in args.drawings:
        out_path = png_path(dxf_path)
        try:
            overlay = read_overlay(args.overlay) if args.overlay else None
            render(dxf_path, out_path, overlay, args.window)
        except (IOError, ValueError, ezdxf.DXFError, AuditError) as error:
            print(f"render_png: {dxf_path}: {error}", file=sys.stderr)
            failed += 1
            continue
        print(out_path)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""Renders the model space of DXF drawings into PNG pictures.

    render_png.py DRAWING.dxf [DRAWING.dxf ...]

Each drawing is audited first; one with errors gets no picture. Each picture
is written beside its drawing, with the same name and the extension .png, and
its path is printed. Exits with 1 when any drawing could not be rendered. Uses ezdxf's drawing add-on with
matplotlib's Agg backend, so no display is needed.
"""

import logging
import os
import sys

import matplotlib

matplotlib.use("Agg")
# Missing CAD fonts fall back to a default font; say nothing about it.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)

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


def render(dxf_path, out_path):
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
        fig.savefig(out_path, dpi=DPI, facecolor=BACKGROUND)
    finally:
        plt.close(fig)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    failed = 0
    for dxf_path in argv[1:]:
        out_path = png_path(dxf_path)
        try:
            render(dxf_path, out_path)
        except (IOError, ezdxf.DXFError, AuditError) as error:
            print(f"render_png: {dxf_path}: {error}", file=sys.stderr)
            failed += 1
            continue
        print(out_path)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

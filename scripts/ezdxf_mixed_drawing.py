"""Writes a drawing of mixed entities with ezdxf, for the DXF reading
benchmark: lines, circles, arcs, texts, light-weight polylines, points,
ellipses and inserts of a block, in turn, on a few layers.

    ezdxf_mixed_drawing.py FILE COUNT
"""
import sys

import ezdxf


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    doc = ezdxf.new("R2013")
    for name in ("WALLS", "DOORS", "TEXT"):
        doc.layers.add(name)
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (900, 0))
    door.add_arc((0, 0), 900, 0, 90)
    msp = doc.modelspace()
    for i in range(count):
        x, y = (i % 500) * 100.0, (i // 500) * 100.0
        layer = {"layer": ("WALLS", "DOORS", "TEXT")[i % 3]}
        kind = i % 8
        if kind == 0:
            msp.add_line((x, y), (x + 90, y + 90), dxfattribs=layer)
        elif kind == 1:
            msp.add_circle((x, y), 40.0, dxfattribs=layer)
        elif kind == 2:
            msp.add_arc((x, y), 40.0, 0, 135, dxfattribs=layer)
        elif kind == 3:
            msp.add_text("A-%d" % i, dxfattribs=dict(layer, insert=(x, y), height=25.0))
        elif kind == 4:
            msp.add_lwpolyline([(x, y), (x + 50, y), (x + 50, y + 50)], dxfattribs=layer)
        elif kind == 5:
            msp.add_point((x, y), dxfattribs=layer)
        elif kind == 6:
            msp.add_ellipse((x, y), major_axis=(40, 0), ratio=0.5, dxfattribs=layer)
        else:
            msp.add_blockref("DOOR", (x, y), dxfattribs=layer)
    doc.saveas(path)


if __name__ == "__main__":
    main()

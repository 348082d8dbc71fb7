"""Writes drawings of another program's flavour with ezdxf, for the tests
that open them: every entity type the library can create, dash-dot and
dashed linetypes, layers with Chinese names and the axis tag on some
entities.

    ezdxf_corpus.py OUT_DIR
    ezdxf_corpus.py --resave IN OUT    opens a drawing and saves it unchanged

The first writes R2007.dxf, R2010.dxf, R2013.dxf and R2018.dxf (UTF-8), R2000.dxf and
R2004.dxf (code page ANSI_936), and prints one JSON line per file: its name
and the model space entities it holds as [type, layer, handle, tagged].
"""
import json
import math
import os
import sys

import ezdxf

APP = "QV_AXIS_TEST"
AXIS_LAYER = "QV_轴网"
DIM_LAYER = "QV_轴网dim"
TEXT_LAYER = "文字"


def tag(entity, number):
    entity.set_xdata(APP, [(1070, 1), (1000, "APPTYPE_AXIS"), (1000, number), (1003, AXIS_LAYER)])


def setup(doc):
    doc.appids.new(APP)
    doc.linetypes.add("DASHDOT_QV", pattern=[1.4, 1.0, -0.2, 0.0, -0.2], description="Dash dot __ . __ .")
    doc.linetypes.add("DASHED_QV", pattern=[0.75, 0.5, -0.25], description="Dashed __ __ __")
    doc.layers.add(AXIS_LAYER, color=1, linetype="DASHDOT_QV")
    doc.layers.add(DIM_LAYER, color=3)
    doc.layers.add(TEXT_LAYER, color=2, linetype="DASHED_QV")
    style = doc.dimstyles.new("QV_OTHER")
    style.dxf.dimfxl = 2.5
    style.dxf.dimfxlon = 1
    style.dxf.dimtfill = 2
    style.dxf.dimtfillclr = 5


def everything(doc, full):
    msp = doc.modelspace()
    axis = {"layer": AXIS_LAYER}
    for i, number in enumerate(["1", "2", "A"]):
        tag(msp.add_line((i * 6000, 0), (i * 6000, 9000), dxfattribs=axis), number)
    msp.add_arc((0, 0), 5000, 0, 90, dxfattribs=axis)
    tag(msp.add_circle((100, 100), 50, dxfattribs=axis), "B")
    msp.add_lwpolyline([(0, 0), (10, 0, 0, 0, 0.5), (10, 10)], dxfattribs={"layer": "0"})
    msp.add_polyline2d([(0, 0), (5, 5), (10, 0)], dxfattribs={"layer": "0"})
    msp.add_polyline3d([(0, 0, 0), (5, 5, 5), (10, 0, 2)])
    msp.add_text("轴网 text", dxfattribs={"layer": TEXT_LAYER, "height": 250}).set_placement((0, -500))
    msp.add_mtext("多行\\P文字", dxfattribs={"layer": TEXT_LAYER, "char_height": 200})
    # Not in GBK: an older file holds it as a \U+ escape.
    msp.add_text("雪 \u2603", dxfattribs={"layer": TEXT_LAYER, "height": 100})
    msp.add_point((1, 2))
    msp.add_solid([(0, 0), (1, 0), (0, 1)])
    msp.add_trace([(0, 0), (1, 0), (0, 1), (1, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    msp.add_xline((0, 0), (1, 1))
    msp.add_ray((0, 0), (1, 0))
    msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
    msp.add_ellipse((0, 0), major_axis=(10, 0), ratio=0.5)
    hatch = msp.add_hatch(color=4)
    hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    block = doc.blocks.new("标记")
    block.add_circle((0, 0), 100)
    block.add_attdef("NUM", (0, 0), dxfattribs={"height": 100})
    insert = msp.add_blockref("标记", (3000, 3000), dxfattribs={"layer": AXIS_LAYER})
    insert.add_attrib("NUM", "1", (3000, 3000))
    dims = {"layer": DIM_LAYER}
    msp.add_linear_dim(base=(0, -800), p1=(0, 0), p2=(6000, 0), dxfattribs=dims).render()
    msp.add_aligned_dim(p1=(0, 0), p2=(6000, 3000), distance=500, dxfattribs=dims).render()
    msp.add_angular_dim_3p(base=(3000, 3000), center=(0, 0), p1=(6000, 0), p2=(0, 6000),
                           dxfattribs=dims).render()
    msp.add_radius_dim(center=(0, 0), radius=5000, angle=45, dxfattribs=dims).render()
    msp.add_ordinate_x_dim(feature_location=(6000, 0), offset=(0, 500), dxfattribs=dims).render()
    if full:
        from ezdxf.math import Vec2
        from ezdxf.render import mleader
        leader = msp.add_multileader_mtext("Standard")
        leader.set_content("标注")
        leader.add_leader_line(mleader.ConnectionSide.left, [Vec2(0, 0)])
        leader.build(insert=Vec2(500, 500))
        image_def = doc.add_image_def(filename="plan.png", size_in_pixel=(640, 480))
        msp.add_image(insert=(0, 0), size_in_units=(6.4, 4.8), image_def=image_def, rotation=0)


def describe(doc):
    out = []
    for e in doc.modelspace():
        tagged = e.has_xdata(APP)
        try:
            layer = e.dxf.get("layer", "0")
        except Exception:  # an entity of a class the library does not know
            layer = "0"
        out.append([e.dxftype(), layer, e.dxf.handle, tagged])
    return out


def main():
    if sys.argv[1] == "--resave":
        doc = ezdxf.readfile(sys.argv[2])
        doc.saveas(sys.argv[3])
        print(json.dumps({"file": sys.argv[3], "entities": describe(doc)}, ensure_ascii=False))
        return
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    versions = [("R2007", True), ("R2010", True), ("R2013", True), ("R2018", True),
                ("R2000", False), ("R2004", False)]
    for version, full in versions:
        doc = ezdxf.new(version, setup=True)
        if not full:
            doc.encoding = "gbk"   # written as $DWGCODEPAGE ANSI_936
        setup(doc)
        everything(doc, full)
        path = os.path.join(out_dir, version + ".dxf")
        doc.saveas(path)
        print(json.dumps({"file": version + ".dxf", "entities": describe(doc)}, ensure_ascii=False))


if __name__ == "__main__":
    main()

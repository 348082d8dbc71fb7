"""Opens a DXF file with ezdxf in recover mode, runs its audit and prints what
it sees as one JSON document on a line that starts with the marker below.

    ezdxf_report.py FILE            everything: tables, blocks, entities
    ezdxf_report.py --summary FILE  audit, header, tables and counts only
    ezdxf_report.py --time FILE     seconds of a plain ezdxf.readfile
"""
import json
import sys
import time

import ezdxf
from ezdxf import recover

MARKER = "@@ezdxf-report "


def value(v):
    if isinstance(v, (bytes, bytearray)):
        return v.hex().upper()
    if hasattr(v, "__iter__") and not isinstance(v, str):
        return [value(x) for x in v]
    if hasattr(v, "x") and hasattr(v, "y"):
        return [v.x, v.y, getattr(v, "z", 0.0)]
    return v


def tags(seq):
    return [[t.code, value(t.value)] for t in seq]


def xdata(e):
    if e.xdata is None:
        return {}
    return {app: tags(list(t)[1:]) for app, t in e.xdata.data.items()}


def xdict(e, doc):
    if not e.has_extension_dict:
        return None
    out = {}
    for key, obj in e.get_extension_dict().dictionary.items():
        if isinstance(obj, str):
            obj = doc.entitydb.get(obj)
        item = {"type": obj.dxftype() if obj is not None else None}
        if obj is not None and obj.dxftype() == "XRECORD":
            item["tags"] = tags(obj.tags)
        out[key] = item
    return out


def attr(e, name, default):
    try:
        return e.dxf.get(name, default)
    except Exception:
        return default


def layer_of(e):
    """The layer, also of entities ezdxf does not know (kept as raw tags)."""
    try:
        return e.dxf.get("layer", "0")
    except Exception:
        try:
            return e.xtags.get_subclass("AcDbEntity").get_first_value(8, "0")
        except Exception:
            return "0"


def point(p):
    return [p[0], p[1], p[2] if len(p) > 2 else 0.0]


GEOMETRY = {
    "LINE": lambda e: {"start": point(e.dxf.start), "end": point(e.dxf.end)},
    "CIRCLE": lambda e: {"center": point(e.dxf.center), "radius": e.dxf.radius},
    "ARC": lambda e: {"center": point(e.dxf.center), "radius": e.dxf.radius,
                      "start_angle": e.dxf.start_angle, "end_angle": e.dxf.end_angle,
                      "extrusion": point(e.dxf.extrusion)},
    "TEXT": lambda e: {"text": e.dxf.text, "insert": point(e.dxf.insert),
                       "align_point": point(e.dxf.get("align_point", e.dxf.insert)),
                       "halign": e.dxf.halign, "valign": e.dxf.valign,
                       "height": e.dxf.height, "rotation": e.dxf.rotation, "style": e.dxf.style},
    "MTEXT": lambda e: {"text": e.text, "insert": point(e.dxf.insert)},
    "LWPOLYLINE": lambda e: {"points": [list(p) for p in e.get_points("xyseb")], "closed": e.closed},
    "INSERT": lambda e: {"name": e.dxf.name, "insert": point(e.dxf.insert)},
    "ELLIPSE": lambda e: {"center": point(e.dxf.center), "major_axis": point(e.dxf.major_axis),
                          "ratio": e.dxf.ratio, "start_param": e.dxf.start_param, "end_param": e.dxf.end_param,
                          "extrusion": point(e.dxf.extrusion)},
    "SOLID": lambda e: {"vertices": [point(e.dxf.get(n)) for n in ("vtx0", "vtx1", "vtx2", "vtx3")]},
}


def dimension(e, doc):
    out = {"geometry": e.dxf.get("geometry", ""), "dimstyle": e.dxf.dimstyle,
           "dimtype": e.dxf.dimtype, "defpoint": point(e.dxf.defpoint),
           "text_midpoint": point(e.dxf.get("text_midpoint", (0, 0, 0))),
           "text": e.dxf.get("text", "")}
    for name in ("defpoint2", "defpoint3", "defpoint4", "defpoint5"):
        if e.dxf.hasattr(name):
            out[name] = point(e.dxf.get(name))
    out["overrides"] = {k: value(v) for k, v in e.override().dimstyle_attribs.items()}
    block = doc.blocks.get(out["geometry"]) if out["geometry"] else None
    out["block_found"] = block is not None
    return out


def entity(e, doc):
    out = {"type": e.dxftype(), "handle": e.dxf.handle, "owner": e.dxf.owner,
           "layer": layer_of(e), "color": attr(e, "color", 256),
           "xdata": xdata(e)}
    d = xdict(e, doc)
    if d is not None:
        out["xdict"] = d
    try:
        if e.dxftype() in GEOMETRY:
            out.update(GEOMETRY[e.dxftype()](e))
        elif e.dxftype() == "DIMENSION":
            out.update(dimension(e, doc))
    except Exception as ex:  # a reader's view, not a verdict
        out["inspect_error"] = repr(ex)
    return out


def table(doc, name, fields):
    rows = []
    for rec in getattr(doc, name):
        row = {"name": rec.dxf.name, "handle": rec.dxf.handle, "xdata": xdata(rec)}
        for f in fields:
            row[f] = value(rec.dxf.get(f))
        rows.append(row)
    return rows


def counts(layout):
    out = {}
    for e in layout:
        by_layer = out.setdefault(e.dxftype(), {})
        layer = layer_of(e)
        by_layer[layer] = by_layer.get(layer, 0) + 1
    return out


def audit_items(items):
    return [{"code": int(i.code), "message": str(i.message),
             "entity": str(i.entity) if i.entity is not None else ""} for i in items]


def inspect(path, summary):
    doc, auditor = recover.readfile(path)
    second = doc.audit()
    layer_fields = ["color", "linetype", "flags"]
    report = {
        "loaded": True,
        "errors": audit_items(auditor.errors) + audit_items(second.errors),
        "fixes": audit_items(auditor.fixes) + audit_items(second.fixes),
        "header": {k: value(doc.header.get(k)) for k in
                   ("$ACADVER", "$HANDSEED", "$CLAYER", "$DWGCODEPAGE", "$INSBASE")},
        "layers": table(doc, "layers", layer_fields),
        "linetypes": table(doc, "linetypes", []),
        "styles": table(doc, "styles", ["height", "width"]),
        "dimstyles": table(doc, "dimstyles", []),
        "appids": table(doc, "appids", []),
        "layouts": [l.name for l in doc.layouts],
        "counts": counts(doc.modelspace()),
        "block_names": [b.name for b in doc.blocks],
    }
    if not summary:
        report["modelspace"] = [entity(e, doc) for e in doc.modelspace()]
        report["blocks"] = {b.name: {"counts": counts(b), "entities": [entity(e, doc) for e in b]}
                            for b in doc.blocks if not b.name.lower().endswith("_space")}
        report["root_dictionary"] = sorted(doc.rootdict.keys())
    return report


def main(argv):
    mode = argv[1] if len(argv) == 3 else ""
    path = argv[-1]
    if mode == "--time":
        start = time.perf_counter()
        doc = ezdxf.readfile(path)
        seconds = time.perf_counter() - start
        report = {"loaded": True, "seconds": seconds, "entities": len(doc.modelspace())}
    else:
        try:
            report = inspect(path, mode == "--summary")
        except Exception as ex:
            report = {"loaded": False, "error": "%s: %s" % (type(ex).__name__, ex)}
    # A marker line keeps the report apart from any log text of the reader.
    sys.stdout.write(MARKER + json.dumps(report, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main(sys.argv)

"""Compares DXF files with what this system saved of them, as the independent
reader (ezdxf) sees both. Reads pairs "ORIGINAL<TAB>SAVED" from a list file
(SAVED is "-" when the system did not open the original) and prints one
line per pair that starts with the marker below:

    @@compare skipped ORIGINAL            ezdxf does not open the original
    @@compare refused ORIGINAL            ezdxf opens it, the system did not
    @@compare differs ORIGINAL :: WHAT    the saved file lost or changed WHAT
    @@compare same ORIGINAL

Compared: the layouts (names and tab order), the entities by type in each
layout, the blocks (but the dimensions' geometry blocks, which the system
makes anew), the names of layers, linetypes, text styles and applications,
the header values the original holds (but those the writer computes), and
the extended data of
the entities of each layout.
"""
import collections
import multiprocessing
import sys

import ezdxf

MARKER = "@@compare "
# Computed by the writer.
COMPUTED = {"$ACADVER", "$HANDSEED", "$DWGCODEPAGE", "$EXTMIN", "$EXTMAX"}
# Time stamps ezdxf may set anew on loading.
STAMPED = {"$TDCREATE", "$TDUCREATE", "$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER"}


def plain(v):
    if isinstance(v, str):
        return v.casefold()
    if isinstance(v, float):
        return round(v, 9)
    if hasattr(v, "__iter__"):
        return tuple(plain(x) for x in v)
    return v


def names(table):
    return sorted(e.dxf.name.casefold() for e in table)


def xdata_of(e):
    if e.xdata is None:
        return ()
    return tuple(sorted((app, tuple((t.code, plain(t.value)) for t in list(tags)[1:]))
                        for app, tags in e.xdata.data.items()))


def variables_in(path):
    """The header variables the file itself holds (ezdxf adds some on loading)."""
    with open(path, "rb") as f:
        return {line.strip().decode("latin-1") for line in f if line.strip().startswith(b"$")}


def summary(doc, path):
    present = variables_in(path)
    out = {}
    layouts = {}
    for layout in doc.layouts:
        entities = list(layout)
        layouts[layout.name] = {
            "taborder": layout.dxf.get("taborder", 0) if layout.name != "Model" else 0,
            "types": sorted(collections.Counter(e.dxftype() for e in entities).items()),
            "xdata": sorted((e.dxftype(), xdata_of(e)) for e in entities if e.xdata is not None),
        }
    out["layouts"] = layouts
    out["blocks"] = sorted(b.name.casefold() for b in doc.blocks if not b.name.upper().startswith("*D"))
    for table in ("layers", "linetypes", "styles", "appids"):
        out[table] = names(getattr(doc, table))
    out["header"] = {k: plain(doc.header[k]) for k in doc.header.varnames() if k not in COMPUTED | STAMPED and k in present}
    return out


def differences(before, after):
    found = []
    for key in ("blocks", "layers", "linetypes", "styles", "appids"):
        if before[key] != after[key]:
            lost = sorted(set(before[key]) - set(after[key]))
            added = sorted(set(after[key]) - set(before[key]))
            found.append("%s: lost %s, added %s" % (key, lost[:5], added[:5]))
    if sorted(before["layouts"]) != sorted(after["layouts"]):
        found.append("layouts: %s -> %s" % (sorted(before["layouts"]), sorted(after["layouts"])))
    for name, layout in before["layouts"].items():
        other = after["layouts"].get(name)
        if other is None:
            continue
        for key in ("taborder", "types", "xdata"):
            if layout[key] != other[key]:
                found.append("layout %s %s: %s -> %s" % (name, key, str(layout[key])[:200], str(other[key])[:200]))
    for name, v in before["header"].items():
        if after["header"].get(name) != v:
            found.append("header %s: %s -> %s" % (name, str(v)[:60], str(after["header"].get(name))[:60]))
    return found


def compare(pair):
    original, saved = pair
    try:
        before = summary(ezdxf.readfile(original), original)
    except Exception:
        return "skipped %s" % original
    if saved == "-":
        return "refused %s" % original
    try:
        after = summary(ezdxf.readfile(saved), saved)
    except Exception as e:
        return "differs %s :: the saved file does not open: %s" % (original, str(e).replace("\n", " ")[:200])
    found = differences(before, after)
    if found:
        return "differs %s :: %s" % (original, "; ".join(found).replace("\n", " "))
    return "same %s" % original


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        pairs = [tuple(line.rstrip("\n").split("\t")) for line in f if line.strip()]
    with multiprocessing.Pool(6) as pool:
        for line in pool.imap(compare, pairs, chunksize=8):
            print(MARKER + line, flush=True)


if __name__ == "__main__":
    main()

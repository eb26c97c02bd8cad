#!/usr/bin/python3
"""Helper of proba_pelago.sh (run by it, not by hand).

  proba.py survey FILE              writes the 1,000,000-point survey
  proba.py cpu PID                  prints the CPU ticks of PID (threads and waited children)
  proba.py calm PID T0 CPU0 NAME SHOT LOG
                                    waits until PID is calm, appends one row to LOG
  proba.py wait-file PATH [S]       waits until PATH exists and its size stays put
  proba.py clipboard                prints the text of the X clipboard
  proba.py counts MODEL             prints the point, line and triangle counts of a saved model
  proba.py dxf DXF JSON             counts a DXF's entities into JSON
  proba.py summary OUT              writes OUT/summary.md from OUT/steps.tsv and the files

The timing only reads /proc: the program is never stopped or traced.
"""
import math
import os
import random
import re
import sys
import time

TICK = os.sysconf("SC_CLK_TCK")
SAMPLE = 0.1   # seconds between samples
CALM = 0.3     # no CPU for this long: the program is calm


def cpu_ticks(pid):
    """utime + stime of all threads, plus cutime + cstime of waited children."""
    with open(f"/proc/{pid}/stat") as f:
        s = f.read()
    fields = s[s.rindex(")") + 2:].split()
    # fields[0] is the state (field 3 of stat): utime is field 14
    return sum(int(fields[i]) for i in (11, 12, 13, 14))


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def load1():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def survey(path):
    """316 strings 10 m apart on concentric arcs (radius 5 km and more), a point every 1 m,
    each point moved by up to 2 cm in plan and in level, coordinates in whole millimetres,
    "number easting northing level" with CR LF, 1,000,000 points in all."""
    rnd = random.Random(20261215)
    strings, total = 316, 1_000_000
    base, extra = divmod(total, strings)
    cx, cy, r0 = 5_600_000.0, 6_000_000.0, 5000.0
    nr = 0
    with open(path, "w", newline="") as f:
        out = []
        for j in range(strings):
            r = r0 + 10.0 * j
            n = base + (1 if j < extra else 0)
            for i in range(n):
                a = 0.2 + i / r              # 1 m of arc a step
                x = cx + r * math.cos(a) + rnd.uniform(-0.02, 0.02)
                y = cy + r * math.sin(a) + rnd.uniform(-0.02, 0.02)
                z = (150.0 + 0.004 * i - 0.01 * j + 1.5 * math.sin(i / 170.0) * math.cos(j / 23.0)
                     + rnd.uniform(-0.02, 0.02))
                nr += 1
                out.append(f"{nr} {x:.3f} {y:.3f} {z:.3f}\r\n")
            if len(out) > 100_000:
                f.write("".join(out))
                out.clear()
        f.write("".join(out))
    assert nr == total


def calm(pid, t0, cpu0, name, shot, log):
    """Samples the CPU of pid every 0.1 s from t0 until it has used none for 0.3 s; the wall
    time ends where the calm began. Appends name, CPU, wall, peak, load and shot to log."""
    pid = int(pid)
    t0 = float(t0)
    cpu0 = int(cpu0)
    # CPU used between the action and this helper's start counts as a change
    last, last_change = cpu0, t0
    while True:
        time.sleep(SAMPLE)
        try:
            now = cpu_ticks(pid)
        except OSError:
            break
        t = time.time()
        if now != last:
            last, last_change = now, t
        elif t - last_change >= CALM:
            break
    wall = max(0.0, last_change - t0)
    try:
        cpu = (cpu_ticks(pid) - cpu0) / TICK
        peak = status_kb(pid, "VmHWM") / 1024.0
        rss = status_kb(pid, "VmRSS") / 1024.0
    except OSError:
        cpu, peak, rss = (last - cpu0) / TICK, 0.0, 0.0
    with open(log, "a") as f:
        f.write(f"{name}\t{cpu:.2f}\t{wall:.2f}\t{peak:.0f}\t{rss:.0f}\t{load1():.2f}\t{shot}\n")
    print(f"{name}: CPU {cpu:.2f} s, wall {wall:.2f} s, peak {peak:.0f} MB, load {load1():.2f}")


def wait_file(path, limit=600.0):
    """Waits until path exists and its size has not changed for 0.5 s."""
    end = time.time() + float(limit)
    size = -1
    while time.time() < end:
        if os.path.exists(path):
            s = os.path.getsize(path)
            if s == size and s > 0:
                return 0
            size = s
        time.sleep(0.5)
    return 1


def clipboard(timeout=3.0):
    """The text of the X clipboard (what the program copied), read through Xlib."""
    import ctypes
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + [ctypes.c_uint] + [ctypes.c_ulong] * 2
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XConvertSelection.argtypes = [ctypes.c_void_p] + [ctypes.c_ulong] * 5
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        return ""
    w = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    sel = x.XInternAtom(d, b"CLIPBOARD", 0)
    utf8 = x.XInternAtom(d, b"UTF8_STRING", 0)
    prop = x.XInternAtom(d, b"PROBA_SCHOWEK", 0)
    x.XConvertSelection(d, sel, utf8, prop, w, 0)
    x.XFlush(d)
    ev = (ctypes.c_long * 24)()
    text = ""
    end = time.time() + timeout
    while time.time() < end:
        if x.XPending(d) == 0:
            time.sleep(0.02)
            continue
        x.XNextEvent(d, ev)
        if ctypes.cast(ev, ctypes.POINTER(ctypes.c_int))[0] != 31:  # SelectionNotify
            continue
        # type, serial, send_event, display, requestor, selection, target, property
        if ev[7] == 0:
            break
        typ, fmt, n, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        x.XGetWindowProperty(d, w, prop, 0, 1 << 24, 1, 0, ctypes.byref(typ), ctypes.byref(fmt),
                             ctypes.byref(n), ctypes.byref(after), ctypes.byref(data))
        if data.value:
            text = ctypes.string_at(data.value, n.value).decode("utf-8", "replace")
            x.XFree(data)
        break
    x.XCloseDisplay(d)
    return text


def model_counts(path):
    """The counts the saved model gives its existing ground: the number after each section tag,
    and the records counted under the point section (one line a point)."""
    want = {b"#Wspolrzedne200TEREN#": "points", b"#Linie200TEREN#": "lines",
            b"#Trojkaty200TEREN#": "triangles"}
    counts = {}
    with open(path, "rb") as f:
        it = iter(f)
        for line in it:
            key = line.rstrip(b"\r\n")
            if key in want:
                counts[want[key]] = int(next(it).strip())
                if len(counts) == len(want):
                    break
    return counts


def dxf_counts(path, out_json):
    """Counts a DXF's entities by type and by type and layer with ezdxf's tag reader (a whole
    document of millions of entities does not fit the memory of ezdxf's object model), the
    vertices of each polyline, and decodes the first entities through ezdxf's entity reader."""
    import json
    from ezdxf.addons import iterdxf
    from ezdxf.lldxf.tagger import ascii_tags_loader
    kinds, layers, per_poly = {}, {}, {}
    section, cur, verts, in_poly = None, None, 0, False
    t = time.time()
    with open(path, encoding="cp1250", errors="replace") as f:
        want_name = False
        for tag in ascii_tags_loader(f):
            if tag.code == 0:
                cur = tag.value
                if cur == "SECTION":
                    want_name = True
                elif cur == "ENDSEC":
                    section = None
                elif section == "ENTITIES":
                    kinds[cur] = kinds.get(cur, 0) + 1
                    if cur == "VERTEX":
                        verts += 1
                    elif cur == "SEQEND" and in_poly:
                        per_poly[verts] = per_poly.get(verts, 0) + 1
                        in_poly = False
                    elif cur == "POLYLINE":
                        in_poly, verts = True, 0
            elif want_name and tag.code == 2:
                section, want_name = tag.value, False
            elif tag.code == 8 and section == "ENTITIES" and cur not in ("VERTEX", "SEQEND"):
                k = f"{cur} on {tag.value}"
                layers[k] = layers.get(k, 0) + 1
    sample = {}
    for i, e in enumerate(iterdxf.modelspace(path)):
        sample[e.dxftype()] = sample.get(e.dxftype(), 0) + 1
        if i >= 999:
            break
    r = {"path": path, "mb": os.path.getsize(path) / 1e6, "kinds": kinds, "layers": layers,
         "vertices_per_polyline": {str(k): v for k, v in per_poly.items()},
         "decoded_sample": sample, "seconds": time.time() - t}
    with open(out_json, "w") as f:
        json.dump(r, f)


def read_steps(out):
    rows = []
    p = os.path.join(out, "steps.tsv")
    if os.path.exists(p):
        with open(p) as f:
            for line in f:
                rows.append(line.rstrip("\n").split("\t"))
    return rows


def read_kv(path):
    d = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                if "=" in line:
                    k, v = line.rstrip("\n").split("=", 1)
                    d[k] = v
    return d


def summary(out):
    info = read_kv(os.path.join(out, "info.txt"))
    rows = read_steps(out)
    L = ["# Pelago and Tarvo2 on a 1,000,000-point survey", ""]
    for k in ("date", "programs", "commit", "survey", "cores", "display"):
        if k in info:
            L.append(f"- {k}: {info[k]}")
    L += ["", "CPU: utime+stime of the process (all threads and waited children) from the action to "
          "the calm; wall: from the action until the program used no CPU for 0.3 s (the 0.3 s "
          "left out); peak: VmHWM of the process so far; load: the 1-minute load at the end.", "",
          "| step | CPU [s] | wall [s] | peak [MB] | RSS [MB] | load | screenshot | message |",
          "|---|---:|---:|---:|---:|---:|---|---|"]
    generated = None
    for r in rows:
        if len(r) >= 7:
            m = r[7] if len(r) > 7 else ""
            L.append(f"| {r[0]} | {r[1]} | {r[2]} | {r[3]} | {r[4]} | {r[5]} | {r[6]} | {m[:110]} |")
            g = re.search(r"Wygenerowano\s+(\d+)\s+linii.*?(\d+)\s+troj", m)
            if g:
                generated = (int(g.group(1)), int(g.group(2)))
    L.append("")

    # counts: after the generation (the saved model), after the open (the model saved again)
    model = info.get("model", "")
    model2 = info.get("model_after_open", "")
    c1 = model_counts(model) if model and os.path.exists(model) else {}
    c2 = model_counts(model2) if model2 and os.path.exists(model2) else {}
    L += ["## Counts of the existing ground", "",
          "| | points | lines | triangles |", "|---|---:|---:|---:|"]
    if generated:
        L.append(f"| the generation's message | | {generated[0]} | {generated[1]} |")
    for name, c in (("saved after the generation", c1), ("saved again after the fresh-process open", c2)):
        L.append(f"| {name} | {c.get('points', '-')} | {c.get('lines', '-')} | {c.get('triangles', '-')} |")
    same = bool(c1) and c1 == c2 and (generated is None or generated == (c1.get("lines"), c1.get("triangles")))
    L += ["", f"After the open the counts {'match' if same else 'DO NOT match'}.", ""]
    if model and os.path.exists(model):
        size = os.path.getsize(model) / 1e6
        L.append(f"Model file {model}: {size:.1f} MB; peak of the fresh-process open: "
                 f"{info.get('open_fresh_peak', '-')} MB.")
        L.append("")

    # DXF check
    import json
    L += ["## DXF check", "",
          "Read back with ezdxf (its tag reader for the counts, its entity reader for the first "
          "1000 entities) and compared with the counts of the saved model.", ""]
    pts, lines, tri = c1.get("points"), c1.get("lines"), c1.get("triangles")

    def verdict(a, b):
        return "equal" if a == b else "DIFFERENT"
    for label, key in (("plan (EKSP)", "dxf_plan"), ("triangles (ZTDXF)", "dxf_tri")):
        j = os.path.join(out, key + ".json")
        if not info.get(key) or not os.path.exists(j):
            L.append(f"- {label}: {info.get(key) or 'no file found'}: not read")
            continue
        with open(j) as f:
            d = json.load(f)
        L.append(f"- {label}: {d['path']} ({d['mb']:.0f} MB), read in {d['seconds']:.0f} s")
        L.append("  - entities: " + ", ".join(f"{k} {v}" for k, v in sorted(d["kinds"].items())))
        L.append("  - by layer: " + ", ".join(f"{k} {v}" for k, v in sorted(d["layers"].items())))
        if d["vertices_per_polyline"]:
            L.append("  - vertices per polyline: " +
                     ", ".join(f"{k}: {v}" for k, v in sorted(d["vertices_per_polyline"].items())))
        L.append("  - first entities decoded: " + ", ".join(f"{k} {v}" for k, v in sorted(d["decoded_sample"].items())))
        if key == "dxf_tri" and tri is not None:
            n = d["kinds"].get("POLYLINE", 0) + d["kinds"].get("3DFACE", 0)
            L.append(f"  - triangles {n} against the model's {tri}: {verdict(n, tri)}")
        if key == "dxf_plan":
            lay = d["layers"]
            ln = sum(v for k, v in lay.items() if k.startswith("LINE on") and k.endswith("_linie"))
            tx = sum(v for k, v in lay.items() if k.startswith("TEXT on") and k.endswith("_pkt"))
            L.append(f"  - LINE on the lines layer {ln} against the model's {lines} lines: {verdict(ln, lines)}")
            L.append(f"  - TEXT on the points layer {tx} against the model's {pts} points: {verdict(tx, pts)}")
            pl = sum(v for k, v in lay.items() if k.startswith("LINE on") and k.endswith("_pkt"))
            gr = sum(v for k, v in lay.items() if k.startswith("LINE on") and k.endswith("_granice"))
            if pts:
                L.append(f"  - LINE on the points layer {pl}: {pl / pts:g} a point (the point marks)")
            if lines is not None and tri is not None:
                L.append(f"  - LINE on the boundary layer {gr}; triangle sides not shared by two "
                         f"triangles in the model (2 x lines - 3 x triangles): {2 * lines - 3 * tri}")
    L.append("")
    notes = os.path.join(out, "notes.txt")
    if os.path.exists(notes):
        L += ["## Notes", ""]
        with open(notes) as f:
            L += [line.rstrip("\n") for line in f]
    with open(os.path.join(out, "summary.md"), "w") as f:
        f.write("\n".join(L) + "\n")


def main(argv):
    cmd = argv[1]
    if cmd == "survey":
        survey(argv[2])
    elif cmd == "cpu":
        print(cpu_ticks(int(argv[2])))
    elif cmd == "calm":
        calm(*argv[2:8])
    elif cmd == "wait-file":
        return wait_file(*argv[2:4])
    elif cmd == "counts":
        c = model_counts(argv[2])
        print(" ".join(f"{k}={v}" for k, v in c.items()))
    elif cmd == "clipboard":
        sys.stdout.write(clipboard())
    elif cmd == "dxf":
        dxf_counts(argv[2], argv[3])
    elif cmd == "summary":
        summary(argv[2])
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

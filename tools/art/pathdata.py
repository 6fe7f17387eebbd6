"""Samples simple absolute path data (M L C Q Z) into polylines, for sketch outlines."""
import math
import re

from svgkit import cubic_pt


def parse(d):
    toks = re.findall(r"[MLCQZ]|-?\d*\.?\d+", d)
    out, i, cmd = [], 0, None
    while i < len(toks):
        t = toks[i]
        if t in "MLCQZ":
            cmd = t
            i += 1
            if cmd == "Z":
                out.append(("Z",))
            continue
        n = {"M": 2, "L": 2, "C": 6, "Q": 4}[cmd]
        out.append((cmd, *map(float, toks[i:i + n])))
        i += n
        if cmd == "M":
            cmd = "L"
    return out


def polylines(d, step=1.5):
    """Each subpath as a list of points; closed subpaths repeat their first point."""
    lines, cur, start = [], [], None
    for c in parse(d):
        if c[0] == "M":
            if len(cur) > 1:
                lines.append(cur)
            cur = [(c[1], c[2])]
            start = cur[0]
        elif c[0] == "L":
            cur.append((c[1], c[2]))
        elif c[0] in "CQ":
            p0 = cur[-1]
            if c[0] == "Q":
                q1, p3 = (c[1], c[2]), (c[3], c[4])
                p1 = (p0[0] + 2 / 3 * (q1[0] - p0[0]), p0[1] + 2 / 3 * (q1[1] - p0[1]))
                p2 = (p3[0] + 2 / 3 * (q1[0] - p3[0]), p3[1] + 2 / 3 * (q1[1] - p3[1]))
            else:
                p1, p2, p3 = (c[1], c[2]), (c[3], c[4]), (c[5], c[6])
            length = math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)
            n = max(4, int(length / step))
            cur += [cubic_pt(p0, p1, p2, p3, k / n) for k in range(1, n + 1)]
        elif c[0] == "Z":
            cur.append(start)
    if len(cur) > 1:
        lines.append(cur)
    return lines


def segments(d, step=1.5):
    segs = []
    for pl in polylines(d, step):
        segs += list(zip(pl, pl[1:]))
    return segs


def _seg_dist(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    L = ax * ax + ay * ay
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / L))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def stroke_outline(d, radius, cell=0.5):
    """Outline loops of the union of round-capped strokes of `radius` along path d."""
    segs = segments(d)
    xs = [p[0] for s in segs for p in s]
    ys = [p[1] for s in segs for p in s]
    x0, y0 = min(xs) - radius - 2, min(ys) - radius - 2
    nx = int((max(xs) - min(xs) + 2 * radius + 4) / cell) + 1
    ny = int((max(ys) - min(ys) + 2 * radius + 4) / cell) + 1
    # Signed value per grid node: positive inside the stroke.
    val = [[0.0] * nx for _ in range(ny)]
    for j in range(ny):
        py = y0 + j * cell
        near = [s for s in segs if min(s[0][1], s[1][1]) - radius - 1 <= py <= max(s[0][1], s[1][1]) + radius + 1]
        for i in range(nx):
            p = (x0 + i * cell, py)
            dist = min((_seg_dist(p, a, b) for a, b in near), default=1e9)
            val[j][i] = radius - dist
    return _march(val, nx, ny, x0, y0, cell)


def _march(val, nx, ny, x0, y0, cell):
    def interp(i0, j0, i1, j1):
        v0, v1 = val[j0][i0], val[j1][i1]
        t = v0 / (v0 - v1) if v0 != v1 else 0.5
        return (x0 + (i0 + (i1 - i0) * t) * cell, y0 + (j0 + (j1 - j0) * t) * cell)

    edges = {}
    def link(a, b):
        edges.setdefault(a, []).append(b)
        edges.setdefault(b, []).append(a)

    for j in range(ny - 1):
        for i in range(nx - 1):
            c = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            inside = [val[y][x] > 0 for x, y in c]
            crossings = []
            for k in range(4):
                a, b = c[k], c[(k + 1) % 4]
                if inside[k] != inside[(k + 1) % 4]:
                    crossings.append(((min(a, b), max(a, b))))
            if len(crossings) == 2:
                link(crossings[0], crossings[1])
            elif len(crossings) == 4:
                link(crossings[0], crossings[1])
                link(crossings[2], crossings[3])
    loops, seen = [], set()
    for e in edges:
        if e in seen:
            continue
        loop, prev, cur = [], None, e
        while cur not in seen:
            seen.add(cur)
            loop.append(cur)
            nxt = [n for n in edges[cur] if n != prev and n not in seen]
            if not nxt:
                break
            prev, cur = cur, nxt[0]
        if len(loop) > 8:
            loops.append([interp(a[0], a[1], b[0], b[1]) for a, b in loop])
    return loops


def resample(loop, spacing):
    out, acc = [loop[0]], 0.0
    for a, b in zip(loop, loop[1:] + loop[:1]):
        acc += math.dist(a, b)
        if acc >= spacing:
            out.append(b)
            acc = 0.0
    return out

#!/usr/bin/env python3
"""Runs every figure of bench/README.md against its floor in the same run and prints one table.

Usage: bench/run.py BUILD_DIR   (make bench does this with build/bench)
Timings are medians of runs that alternate between the game and its floor, so a busy
machine shifts both alike; read the ratios rather than the times.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
GAME = os.path.join(BUILD, "brewmire")
BENCH = os.path.join(BUILD, "bench")
FLOOR = os.path.join(BENCH, "floor_start")
HEADLESS = {"SDL_VIDEODRIVER": "dummy", "SDL_FRAMEBUFFER_ACCELERATION": "0"}
rows = []


def run(cmd, env=None, window=False):
    """Runs a program; returns (wall seconds, peak resident KB, stdout)."""
    e = dict(os.environ)
    e.update(HEADLESS if not window else {"SDL_VIDEODRIVER": "x11"})
    e.update(env or {})
    start = time.perf_counter()
    p = subprocess.Popen(cmd, env=e, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = p.stdout.read().decode()
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"bench: {' '.join(cmd)} failed ({status})")
    return wall, usage.ru_maxrss, out


def paired(game, floor, n, **kw):
    """Median wall time and peak memory of the game and of its floor, run in turns."""
    g, f = [], []
    for _ in range(n):
        g.append(run(game, **kw))
        f.append(run(floor, **kw))
    med = lambda xs, i: statistics.median(x[i] for x in xs)
    return (med(g, 0), med(g, 1)), (med(f, 0), med(f, 1))


def row(figure, value, floor, ratio, goal, ok):
    rows.append((figure, value, floor, ratio, goal, "yes" if ok else "NO"))


def headless_simulation():
    cmd = [GAME, "--headless", "--autoplay", "--seed", "7", "--seconds", "3000", "--log", os.devnull]
    wall = statistics.median(run(cmd)[0] for _ in range(3))
    fps = 180000 / wall
    row("headless simulation, seed 7, 3000 s", f"{fps:,.0f} frames/s", "-", "-", ">= 50,000 frames/s",
        fps >= 50000)


def orders():
    out = dict(line.split() for line in run([os.path.join(BENCH, "bench_orders"), "3"])[2].splitlines())
    early, deep = float(out["frame_us_orders_2_20"]), float(out["frame_us_order_500"])
    ratio = deep / early
    row("frame at order 500 / orders 2-20 (headless, CPU)", f"{deep:.1f} us", f"{early:.1f} us", f"{ratio:.2f}x",
        "<= 1.1x", ratio <= 1.1)
    start, end = int(out["rss_kb_order_100"]), int(out["rss_kb_end"])
    ratio = end / start
    row(f"memory after {out['orders_reached']} orders / after 100", f"{end / 1024:.1f} MB", f"{start / 1024:.1f} MB",
        f"{ratio:.2f}x", "flat (<= 1.05x)", ratio <= 1.05)


def font():
    if not shutil.which("fc-match"):
        return []
    return [subprocess.run(["fc-match", "-f", "%{file}", "Comfortaa"], capture_output=True, text=True).stdout]


def start_up(window):
    game = [GAME, "--frames", "1", "--log", os.devnull] + ([] if window else ["--headless"])
    floor = [FLOOR] + (["--window"] if window else []) + font()
    env = {"BREWMIRE_WINDOW_SIZE": "1080x1920"} if window else {}
    (gt, gm), (ft, fm) = paired(game, floor, 9, env=env, window=window)
    where = "window 1080x1920" if window else "headless"
    ratio = gt / ft
    row(f"start-up to first frame, {where}", f"{gt * 1000:.0f} ms", f"{ft * 1000:.0f} ms", f"{ratio:.2f}x",
        "<= 1.5x", ratio <= 1.5)
    return fm


def memory(window, floor_kb):
    if window:
        cmd = [GAME, "--scene", "Game", "--autoplay", "--seed", "7", "--seconds", "20", "--log", os.devnull]
        env = {"BREWMIRE_WINDOW_SIZE": "1080x1920"}
    else:
        cmd = [GAME, "--headless", "--autoplay", "--seed", "7", "--seconds", "600", "--log", os.devnull]
        env = {}
    kb = statistics.median(run(cmd, env=env, window=window)[1] for _ in range(3))
    ratio = kb / floor_kb
    goal = 2.0 if window else 1.5
    where = "window 1080x1920, 20 s" if window else "headless, 600 s"
    row(f"peak memory, {where}", f"{kb / 1024:.1f} MB", f"{floor_kb / 1024:.1f} MB", f"{ratio:.2f}x",
        f"<= {goal}x", ratio <= goal)


def longest_frame():
    with tempfile.TemporaryDirectory() as tmp:
        trace = os.path.join(tmp, "frames.txt")
        cmd = [GAME, "--scene", "Game", "--autoplay", "--seed", "7", "--seconds", "40", "--log", os.devnull,
               "--frame-times", trace]
        run(cmd, env={"BREWMIRE_WINDOW_SIZE": "1080x1920"}, window=True)
        # After the first frame, which is start-up's.
        frames = [float(l.split()[2]) for l in open(trace) if not l.startswith("#")][1:-1]
    worst, med = max(frames), statistics.median(frames)
    ratio = worst / med
    row("longest frame in play / median, window 1080x1920", f"{worst:.1f} ms", f"{med:.1f} ms", f"{ratio:.2f}x",
        "<= 2x", ratio <= 2)


def drawing():
    out = run([os.path.join(BENCH, "bench_render_sprites"), "--benchmark_repetitions=6",
               "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"])[2]
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            times[b["run_name"]] = b["real_time"]
    eng, bare = times["BM_Engine200Sprites"], times["BM_BareSdl200Sprites"]
    ratio = eng / bare
    row("frame with drawing 1080x1920 (200 sprites) / bare SDL2", f"{eng:.1f} ms", f"{bare:.1f} ms",
        f"{ratio:.2f}x", "<= 1.1x", ratio <= 1.1)


class Display:
    """A virtual X display for the window figures, unless one is there already."""

    def __enter__(self):
        self.proc = None
        if os.environ.get("DISPLAY") or not shutil.which("Xvfb"):
            return self
        os.environ["DISPLAY"] = ":97"
        self.proc = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1200x2000x24"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        return self

    def __exit__(self, *exc):
        if self.proc:
            self.proc.terminate()
            self.proc.wait()
            del os.environ["DISPLAY"]


def main():
    headless_simulation()
    orders()
    floor_headless = start_up(window=False)
    memory(False, floor_headless)
    drawing()
    with Display():
        if os.environ.get("DISPLAY"):
            floor_window = start_up(window=True)
            longest_frame()
            memory(True, floor_window)
        else:
            print("bench: no X display and no Xvfb; the window figures are left out")
    widths = [max(len(r[i]) for r in rows + [HEADER]) for i in range(6)]
    for r in [HEADER, tuple("-" * w for w in widths)] + rows:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")


HEADER = ("figure", "game", "floor", "ratio", "goal", "holds")

if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Runs every figure of bench/README.md against its floor and prints one table per core set.

Usage: bench/run.py BUILD_DIR [WEB_DIR]   (make bench does this with build/bench build/web)
Each figure is measured BENCH_RUNS times (default 5; the long window runs 3), the game and its
floor in turns, so a busy machine shifts both alike; the table gives the median and the spread
(lowest-highest) of each, and whether the goal holds on the median. Everything runs twice: on
all cores, and pinned to two with taskset (the game is single-threaded but for its rasteriser
and the sound device's mixer, which then share the two). The deep game of bench_orders (over
two minutes a run, one thread) runs on all cores only: pinning cannot change it. A run that
takes longer than its limit stops the bench with a line naming it.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
WEB = sys.argv[2] if len(sys.argv) > 2 else ""  # the browser build, for its game tick
GAME = os.path.join(BUILD, "brewmire")
BENCH = os.path.join(BUILD, "bench")
FLOOR = os.path.join(BENCH, "floor_start")
HEADLESS = {"SDL_VIDEODRIVER": "dummy", "SDL_FRAMEBUFFER_ACCELERATION": "0"}
WINDOW = {"BREWMIRE_WINDOW_SIZE": "1080x1920"}
RUNS = int(os.environ.get("BENCH_RUNS", "5"))
LONG_RUNS = max(1, min(RUNS, 3))
pin = []  # the taskset prefix of this pass
rows = []
# No run of a figure takes this long on a busy machine (the longest, bench_orders, takes 2-3
# minutes; a 120 s window run about 2): past it the run is stopped and the bench says so.
LIMIT = float(os.environ.get("BENCH_RUN_LIMIT", "900"))


def run(cmd, env=None, window=False):
    """Runs a program; returns (wall seconds, peak resident KB, CPU seconds, stdout)."""
    e = dict(os.environ)
    e.update(HEADLESS if not window else {"SDL_VIDEODRIVER": "x11"})
    e.update(env or {})
    data = tempfile.mkdtemp()
    e.setdefault("BREWMIRE_DATA_DIR", data)  # no save changes how a seeded game goes
    start = time.perf_counter()
    with tempfile.TemporaryFile() as out:
        p = subprocess.Popen(pin + cmd, env=e, stdout=out, stderr=subprocess.DEVNULL)
        status, usage = wait(p, cmd)
        out.seek(0)
        text = out.read().decode()
    wall = time.perf_counter() - start
    shutil.rmtree(data, ignore_errors=True)
    if status != 0:
        sys.exit(f"bench: {' '.join(cmd)} failed ({status})")
    return wall, usage.ru_maxrss, usage.ru_utime + usage.ru_stime, text


def wait(p, cmd):
    """The exit status and resource use of p, stopping it once it has run for LIMIT seconds."""
    late = threading.Event()
    stop = threading.Timer(LIMIT, lambda: (late.set(), p.kill()))
    stop.start()
    _, status, usage = os.wait4(p.pid, 0)
    stop.cancel()
    p.returncode = status  # reaped here; Popen must not wait for it again
    if late.is_set():
        sys.exit(f"bench: {' '.join(cmd)} ran past {LIMIT:.0f} s (BENCH_RUN_LIMIT) and was stopped")
    return status, usage


def spread(xs, fmt):
    """'median (lowest-highest)' of a list of numbers."""
    return f"{fmt(statistics.median(xs))} ({fmt(min(xs))}-{fmt(max(xs))})"


def row(figure, game, floor, ratios, goal, limit):
    """One figure: the game's and the floor's values as text, the ratios of each run."""
    med = statistics.median(ratios)
    rows.append((figure, game, floor, spread(ratios, lambda r: f"{r:.2f}x"), goal, "yes" if med <= limit else "NO"))


def ms(s):
    return f"{s * 1000:.0f} ms"


def mb(kb):
    return f"{kb / 1024:.1f} MB"


def paired(game, floor, n, **kw):
    """The game's runs and its floor's, in turns."""
    g, f = [], []
    for _ in range(n):
        g.append(run(game, **kw))
        f.append(run(floor, **kw))
    return g, f


def headless_step():
    frames = 180000
    cmd = [GAME, "--headless", "--autoplay", "--seed", "7", "--seconds", "3000", "--log", os.devnull]
    us = [run(cmd)[2] * 1e6 / frames for _ in range(RUNS)]
    rows.append(("headless CPU per frame, seed 7, 3000 s", spread(us, lambda v: f"{v:.1f} us"), "-", "-",
                 "<= 6 us", "yes" if statistics.median(us) <= 6 else "NO"))


def orders():
    outs = [dict(line.split() for line in run([os.path.join(BENCH, "bench_orders"), "3"])[3].splitlines())
            for _ in range(LONG_RUNS)]
    deep = [float(o["frame_us_order_500"]) for o in outs]
    early = [float(o["frame_us_orders_2_20"]) for o in outs]
    row("frame at order 500 / orders 2-20 (headless, CPU)", spread(deep, lambda v: f"{v:.1f} us"),
        spread(early, lambda v: f"{v:.1f} us"), [d / e for d, e in zip(deep, early)], "<= 1.1x", 1.1)
    start = [int(o["rss_kb_order_100"]) for o in outs]
    end = [int(o["rss_kb_end"]) for o in outs]
    row(f"memory after {outs[0]['orders_reached']} orders / after 100", spread(end, mb), spread(start, mb),
        [e / s for e, s in zip(end, start)], "flat (<= 1.05x)", 1.05)


def start_up(window):
    game = [GAME, "--frames", "1", "--log", os.devnull] + ([] if window else ["--headless"])
    floor = [FLOOR] + (["--window"] if window else [])
    g, f = paired(game, floor, max(RUNS, 9), env=WINDOW if window else {}, window=window)
    where = "window 1080x1920" if window else "headless"
    row(f"start-up to first frame, {where}", spread([x[0] for x in g], ms), spread([x[0] for x in f], ms),
        [a[0] / b[0] for a, b in zip(g, f)], "<= 1.5x", 1.5)
    return statistics.median(x[1] for x in f)


def memory(window, floor_kb):
    if window:
        cmd = [GAME, "--autoplay", "--seed", "7", "--seconds", "120", "--log", os.devnull]
        where, n = "window 1080x1920, 120 s from the splash", LONG_RUNS
    else:
        cmd = [GAME, "--headless", "--autoplay", "--seed", "7", "--seconds", "600", "--log", os.devnull]
        where, n = "headless, 600 s", RUNS
    kb = [run(cmd, env=WINDOW if window else {}, window=window)[1] for _ in range(n)]
    row(f"peak memory, {where}", spread(kb, mb), mb(floor_kb), [k / floor_kb for k in kb], "<= 1.5x", 1.5)


def frame_times(cmd, floor=False):
    """The whole-frame times of one window run (its last column), after the first frame."""
    with tempfile.TemporaryDirectory() as tmp:
        trace = os.path.join(tmp, "frames.txt")
        run(cmd + [trace] if floor else cmd + ["--frame-times", trace], env=WINDOW, window=True)
        return [float(l.split()[-1]) for l in open(trace) if not l.startswith("#")][1:-1]


def longest_frame(figure, cmd):
    """The game's longest frame over its median frame, each run beside one of the bare window
    (floor_frames: the same window presenting every frame, the display's own hitches)."""
    worst, med, bare = [], [], []
    for _ in range(RUNS):
        frames = frame_times(cmd)
        worst.append(max(frames))
        med.append(statistics.median(frames))
        floor = frame_times([os.path.join(BENCH, "floor_frames"), "40"], floor=True)
        bare.append(max(floor) / statistics.median(floor))
    row(figure, spread(worst, lambda v: f"{v:.1f} ms"), spread(med, lambda v: f"{v:.1f} ms"),
        [w / m for w, m in zip(worst, med)], "<= 2x", 2)
    rows.append(("  the same for a bare SDL2 window beside it", "-", "-", spread(bare, lambda r: f"{r:.2f}x"),
                 "(the display's own)", "-"))


def drawing():
    out = run([os.path.join(BENCH, "bench_render_sprites"), f"--benchmark_repetitions={max(RUNS, 6)}",
               "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"])[3]
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            times.setdefault(b["run_name"], []).append(b["real_time"])
    eng, bare = times["BM_Engine200Sprites"], times["BM_BareSdl200Sprites"]
    row("frame with drawing 1080x1920 (200 sprites) / bare SDL2", spread(eng, lambda v: f"{v:.1f} ms"),
        spread(bare, lambda v: f"{v:.1f} ms"), [e / b for e, b in zip(eng, bare)], "<= 1.1x", 1.1)


def browser_ticks():
    """The browser build's game tick in headless chromium, at CPU 1x and 4x (web/tools/tick-bench.mjs)."""
    if not WEB:
        return
    figures = {"cpu1x": [], "cpu4x": []}
    for _ in range(LONG_RUNS):
        out = subprocess.run(pin + ["node", "web/tools/tick-bench.mjs", "--dir", WEB], capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit(f"bench: the browser tick could not be measured: {out.stderr.strip()[-300:]}")
        for key, f in json.loads(out.stdout.splitlines()[-1]).items():
            figures[key].append(f)
    for key, goal in (("cpu1x", (16, 50)), ("cpu4x", (33, 100))):
        runs = figures[key]
        p99, worst = [f["p99"] for f in runs], [f["worst"] for f in runs]
        holds = statistics.median(p99) <= goal[0] and statistics.median(worst) <= goal[1]
        rows.append((f"game tick p99 / worst, browser, CPU {key[3]}x, autoplay 10 s",
                     spread(p99, lambda v: f"{v:.1f}") + " / " + spread(worst, lambda v: f"{v:.0f} ms"), "-", "-",
                     f"<= {goal[0]} / {goal[1]} ms", "yes" if holds else "NO"))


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


def one_pass():
    headless_step()
    if not pin:
        orders()
    floor_headless = start_up(window=False)
    memory(False, floor_headless)
    drawing()
    browser_ticks()
    with Display():
        if not os.environ.get("DISPLAY"):
            print("bench: no X display and no Xvfb; the window figures are left out")
            return
        floor_window = start_up(window=True)
        play = [GAME, "--autoplay", "--seed", "7", "--log", os.devnull]
        longest_frame("longest frame / median, window, splash -> menu -> play, 40 s", play + ["--seconds", "40"])
        longest_frame("longest frame in play / median, window", play + ["--scene", "Game", "--seconds", "40"])
        memory(True, floor_window)


def table(title):
    print(f"\n{title} ({RUNS} runs each, median (lowest-highest))\n")
    widths = [max(len(r[i]) for r in rows + [HEADER]) for i in range(6)]
    for r in [HEADER, tuple("-" * w for w in widths)] + rows:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")
    sys.stdout.flush()


def main():
    global pin
    passes = [("all cores", [])]
    if shutil.which("taskset") and (os.cpu_count() or 1) > 2:
        passes.append(("two cores (taskset -c 0,1)", ["taskset", "-c", "0,1"]))
    for title, prefix in passes:
        pin = prefix
        rows.clear()
        start = time.monotonic()
        one_pass()
        table(f"{title}, {(time.monotonic() - start) / 60:.0f} min")


HEADER = ("figure", "game", "floor", "ratio", "goal", "holds")

if __name__ == "__main__":
    main()

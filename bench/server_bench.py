#!/usr/bin/env python3
"""Loads brewmire-server on loopback: verified runs a second per core, board reads while
verifying at full load, memory.

Usage: bench/server_bench.py --build build/release [--workers N] [--games N] [--readers N]
(make server-bench does this). Every request goes to 127.0.0.1 only; the run is bounded in
count and time and stops by itself.

Games are recorded first by the game itself (headless autoplay, one seed each, --record);
then all are posted at once to a server with N verify threads while readers fetch the
boards in a loop. The server says what its verify children cost (/healthz: their CPU
seconds, where they went, and peak memory), so the cost of one verification is measured,
not estimated. A few of the games are also verified each by a fresh child of its own, for
what keeping the children warm saves.
"""
import argparse
import concurrent.futures
import http.client
import json
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HEADLESS = {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "SDL_FRAMEBUFFER_ACCELERATION": "0"}
DEADLINE_SECONDS = 900  # the whole run, whatever happens


def record(game, folder, seed, seconds, skill):
    """One autoplayed game's replay; returns its bytes (None when no game was recorded)."""
    out = os.path.join(folder, f"{seed}.replay")
    data = tempfile.mkdtemp(dir=folder)
    env = dict(os.environ, BREWMIRE_DATA_DIR=data, **HEADLESS)
    subprocess.run([game, "--headless", f"--autoplay={skill}", "--seed", str(seed), "--seconds", str(seconds),
                    "--record", out], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    if not os.path.exists(out):
        return None
    with open(out, "rb") as f:
        return f.read()


def steps(replay):
    """The step a recorded game ended in, from the replay's JSON header (docs/REPLAY.md)."""
    length = int.from_bytes(replay[10:14], "little")
    return json.loads(replay[14:14 + length])["result"]["endStep"]


def request(port, method, path, body=None, timeout=120):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    try:
        c.request(method, path, body=body, headers={"Content-Type": "application/octet-stream"} if body else {})
        r = c.getresponse()
        return r.status, r.read()
    finally:
        c.close()


def health(port):
    return json.loads(request(port, "GET", "/healthz")[1])


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--build", default="build/release")
    a.add_argument("--workers", type=int, default=max(1, min(8, (os.cpu_count() or 2) // 2)))
    a.add_argument("--games", type=int, default=48)
    a.add_argument("--readers", type=int, default=4)
    a.add_argument("--seconds", type=int, default=900, help="game time each recorded game may take")
    a.add_argument("--skill", default="0.95")
    a.add_argument("--fresh", type=int, default=8, help="games also verified by a fresh child each")
    args = a.parse_args()
    game = os.path.join(args.build, "brewmire")
    server = os.path.join(args.build, "server", "brewmire-server")
    for p in (game, server):
        if not os.access(p, os.X_OK):
            sys.exit(f"server-bench: {p} is missing (make server builds it)")
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="brewmire-server-bench-")
    try:
        run(args, game, server, work, started)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run(args, game, server, work, started):
    print(f"Recording {args.games} autoplayed games (skill {args.skill}, up to {args.seconds} s of play each)...")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        replays = [r for r in pool.map(lambda s: record(game, work, s, args.seconds, args.skill),
                                       range(1, args.games + 1)) if r]
    if len(replays) <= args.workers:
        sys.exit(f"server-bench: the game recorded {len(replays)} replays, and {args.workers} go to warming up")
    sizes = [len(r) for r in replays]
    print(f"  {len(replays)} replays, {statistics.mean(sizes) / 1024:.1f} KB on average")

    proc = subprocess.Popen([server, "--port", "0", "--db", os.path.join(work, "bench.sqlite"),
                             "--workers", str(args.workers), "--queue", "100000", "--rate", "1000000"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        port = int(re.search(r":(\d+)$", proc.stdout.readline().strip()).group(1))
        measure(args, replays, port, proc, started)
    finally:
        proc.terminate()
        proc.wait(timeout=30)


def post_all(port, replays, tag):
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(len(replays), 64))) as pool:
        return list(pool.map(lambda ir: request(port, "POST", f"/api/runs?name={tag}{ir[0]}", ir[1])[0],
                             enumerate(replays)))


def measure(args, replays, port, proc, started):
    fresh = fresh_children(args, replays[:args.fresh])
    # One game per verify thread first, so every child has loaded the game: the run that
    # follows is what a server that has been up a while pays. (A child's own start is
    # reported apart, once per child.)
    warm_up, replays = replays[:args.workers], replays[args.workers:]
    post_all(port, warm_up, "warm")
    before = health(port)
    # Idle board reads first: the floor the loaded ones are read against.
    idle = [timed_read(port, i) for i in range(200)]
    stop = threading.Event()
    loaded = []

    def reader(i):
        while not stop.is_set() and time.monotonic() - started < DEADLINE_SECONDS:
            loaded.append(timed_read(port, i))

    readers = [threading.Thread(target=reader, args=(i,)) for i in range(args.readers)]
    for t in readers:
        t.start()
    t0 = time.monotonic()
    statuses = post_all(port, replays, "bench")
    wall = time.monotonic() - t0
    stop.set()
    for t in readers:
        t.join()
    after = health(port)
    accepted = sum(1 for s in statuses if s in (200, 201))
    report(args, replays, statuses, accepted, wall, spent(before, after), fresh, idle, loaded, after, proc)


def spent(before, after):
    """What verifying cost between two /healthz answers: CPU seconds in all and by part."""
    parts = {k: after["verifyCost"][k] - before["verifyCost"][k] for k in after["verifyCost"]}
    return {"cpu": after["verifyCpuSeconds"] - before["verifyCpuSeconds"],
            "verifications": after["verifications"] - before["verifications"], "parts": parts}


def fresh_children(args, replays):
    """CPU seconds per verification when each replay has a child process of its own."""
    server = os.path.join(args.build, "server", "brewmire-server")
    cpu = []
    for r in replays:
        t = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run([server, "--verify-child"], input=f"1 {len(r)}\n".encode() + r, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        u = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append(u.ru_utime + u.ru_stime - t.ru_utime - t.ru_stime)
    return cpu


def timed_read(port, i):
    path = "/api/boards/all-time" if i % 2 else "/api/boards/daily/" + time.strftime("%Y-%m-%d", time.gmtime())
    t = time.perf_counter()
    status, _ = request(port, "GET", path, timeout=30)
    return (time.perf_counter() - t) * 1000 if status == 200 else float("inf")


def pct(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))] if values else float("nan")


def report(args, replays, statuses, accepted, wall, cost, fresh, idle, loaded, after, proc):
    n = max(1, cost["verifications"])
    parts = cost["parts"]
    per_verification = cost["cpu"] / n
    mean_steps = statistics.mean(steps(r) for r in replays)
    per_step = parts["steps"] / n / mean_steps
    # A ten-minute game (36,000 steps): what every verification pays once, its steps, and its
    # share of a child's own start (a child serves up to 256 replays).
    fixed = per_verification - parts["steps"] / n
    ten_minutes = fixed + per_step * 36000 + after["verifyCost"]["processStart"] / max(1, after["verifications"])
    per_child = after["verifyCost"]["processStart"] / max(1, after["verifyChildrenStarted"])
    fresh_mean = statistics.mean(fresh) if fresh else float("nan")
    fresh_steps = statistics.mean(steps(r) for r in replays[:len(fresh)]) if fresh else 1
    fresh_fixed = fresh_mean - per_step * fresh_steps
    ms = lambda seconds: f"{seconds * 1000:.1f} ms"
    rows = [
        ("replays posted / accepted", f"{len(replays)} / {accepted}", ""),
        ("verify threads / children started", f"{args.workers} / {after['verifyChildrenStarted']}", ""),
        ("wall time for all", f"{wall:.2f} s", ""),
        ("verified runs a second", f"{accepted / wall:.2f}", ""),
        ("verified runs a second per core", f"{accepted / wall / args.workers:.2f}", "goal >= 4"),
        ("game length, mean", f"{mean_steps:.0f} steps ({mean_steps / 3600:.1f} min)", ""),
        ("CPU per verification (warm child)", ms(per_verification), ""),
        ("  reading the replay", ms(parts["read"] / n), ""),
        ("  the game's world and scene", ms(parts["gameStart"] / n), ""),
        ("  the steps", f"{ms(parts['steps'] / n)} ({per_step * 1e6:.2f} us a step)", ""),
        ("  the world taken down", ms(parts["finish"] / n), ""),
        ("a child's own start, once per child", ms(per_child), ""),
        (f"CPU per verification, fresh child ({len(fresh)} games)", ms(fresh_mean), ""),
        ("  of it besides the steps (fresh / warm)", f"{ms(fresh_fixed)} / {ms(fixed)}", ""),
        ("CPU per ten-minute game (36,000 steps)", ms(ten_minutes), "goal <= 250 ms"),
        ("ten-minute games a second per core", f"{1 / ten_minutes if ten_minutes else float('inf'):.2f}", "goal >= 4"),
        ("board reads idle p50 / p99", f"{pct(idle, 50):.1f} / {pct(idle, 99):.1f} ms", ""),
        ("board reads under load p50 / p99", f"{pct(loaded, 50):.1f} / {pct(loaded, 99):.1f} ms ({len(loaded)} reads)",
         "goal p99 <= 50 ms"),
        ("server peak memory", f"{peak_kb(proc.pid) / 1024:.1f} MB", ""),
        ("one verify child's peak memory", f"{after['verifyPeakKb'] / 1024:.1f} MB", ""),
    ]
    others = sorted({s for s in statuses if s not in (200, 201)})
    if others:
        rows.append(("other answers", ", ".join(str(s) for s in others), ""))
    width = max(len(r[0]) for r in rows)
    for name, value, goal in rows:
        print(f"  {name:<{width}}  {value:<34} {goal}")
    with open(os.path.join(args.build, "server-bench.json"), "w") as f:
        json.dump({r[0].strip(): r[1] for r in rows}, f, indent=2)


if __name__ == "__main__":
    main()

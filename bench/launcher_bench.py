#!/usr/bin/python3
"""What the launcher costs while the player does something else, measured from
outside under Wine, against an idle window program measured over the same minutes:

  1. no game client: CPU time of the launcher over a minute, as a share of one core;
  2. a fake game client outside champion select (an HTTPS server on 127.0.0.1 that
     answers every ask with 404, and its lockfile): the same, and how often it asked;
  3. the launcher's working set (resident memory) and its peak, against the floor's.

The launcher runs alone from a folder without RecItem.exe, so the tool it would
start is not counted. CPU times and memory come from /proc for the Wine processes
that run the two programs (utime + stime of all their threads, VmRSS, VmHWM).

Usage: launcher_bench.py --build build/win64 [--seconds 60]"""
import argparse
import getpass
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import fake_client  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def memory_kib(pid):
    values = {}
    for line in open(f"/proc/{pid}/status"):
        key, _, rest = line.partition(":")
        if key in ("VmRSS", "VmHWM", "RssAnon", "RssFile"):
            values[key] = int(rest.split()[0])
    return values


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class Bench:
    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.base = os.path.join(self.build, "launcher-bench")
        self.program = os.path.join(self.base, "program")
        self.game = os.path.join(self.base, "game")
        self.host_dir = os.path.join(self.build, "wineprefix", "drive_c", "users", getpass.getuser(), "AppData",
                                     "Roaming", "RecItem")
        self.processes = []

    def wine(self, exe, *args):
        process = subprocess.Popen([os.path.join(ROOT, "tools", "wine-run.sh"), self.build, exe, *args],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def lay_out(self):
        shutil.rmtree(self.base, ignore_errors=True)
        os.makedirs(self.program)
        for name in ("RecItemLauncher.exe", "CommRes.dll"):
            shutil.copy2(os.path.join(self.build, "bin", name), self.program)
        os.makedirs(os.path.join(self.game, "Game"))
        open(os.path.join(self.game, "Game", "League of Legends.exe"), "wb").close()
        # The launcher finds the game in LocalInfo.ini; kept aside and put back after.
        os.makedirs(self.host_dir, exist_ok=True)
        self.local_info = os.path.join(self.host_dir, "LocalInfo.ini")
        self.saved_local_info = open(self.local_info, "rb").read() if os.path.exists(self.local_info) else None
        text = f"[Run]\r\nGamePath={windows_path(self.game)}\\\r\n"
        open(self.local_info, "wb").write(b"\xff\xfe" + text.encode("utf-16-le"))

    def restore(self):
        if self.saved_local_info is None:
            os.remove(self.local_info)
        else:
            open(self.local_info, "wb").write(self.saved_local_info)

    def wait_for_program(self, process, name, seconds=120):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if process.poll() is not None:
                raise SystemExit(f"{name} ended at once")
            if name.encode() in open(f"/proc/{process.pid}/cmdline", "rb").read():
                # Started: give it the time to finish its start-up before measuring.
                time.sleep(10)
                return process.pid
            time.sleep(0.2)
        raise SystemExit(f"{name} did not start")

    def measure(self, pids, seconds):
        before = {name: cpu_seconds(pid) for name, pid in pids.items()}
        start = time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - start
        return {name: (cpu_seconds(pid) - before[name]) / elapsed * 100 for name, pid in pids.items()}, elapsed

    def stop(self):
        subprocess.run([os.path.join(ROOT, "tools", "wine-run.sh"), self.build, "taskkill", "/im",
                        "RecItemLauncher.exe"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([os.path.join(ROOT, "tools", "wine-run.sh"), self.build, "taskkill", "/im",
                        "idle_window.exe"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for process in self.processes:
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    options = parser.parse_args()
    bench = Bench(options.build)
    bench.lay_out()
    client = None
    try:
        launcher = bench.wait_for_program(bench.wine(os.path.join(bench.program, "RecItemLauncher.exe")),
                                          "RecItemLauncher.exe")
        floor = bench.wait_for_program(bench.wine(os.path.join(bench.build, "bin", "idle_window.exe")),
                                       "idle_window.exe")
        pids = {"launcher": launcher, "floor": floor}
        print(f"== the launcher idle under Wine ({time.strftime('%Y-%m-%d', time.gmtime())}, {os.cpu_count()} cores,"
              f" {options.seconds:.0f} s per figure; share of one core)")
        shares, _ = bench.measure(pids, options.seconds)
        print(f"no game client:                  launcher {shares['launcher']:.3f} %   "
              f"idle window floor {shares['floor']:.3f} %")
        before_client = memory_kib(launcher)

        client = fake_client.FakeClient(bench.game, os.path.join(bench.base, "fake-client")).start()
        deadline = time.monotonic() + 30
        while client.ask_count() == 0 and time.monotonic() < deadline:
            time.sleep(0.2)
        asks_before = client.ask_count()
        shares, elapsed = bench.measure(pids, options.seconds)
        asks = client.ask_count() - asks_before
        print(f"client outside champion select: launcher {shares['launcher']:.3f} %   "
              f"idle window floor {shares['floor']:.3f} %   ({asks} asks in {elapsed:.0f} s)")

        memory = {name: memory_kib(pid) for name, pid in pids.items()}
        launcher, floor = memory["launcher"], memory["floor"]
        print(f"working set before the client:   launcher {before_client['VmRSS'] / 1024:.1f} MB")
        print(f"working set (all resident):      launcher {launcher['VmRSS'] / 1024:.1f} MB "
              f"(peak {launcher['VmHWM'] / 1024:.1f} MB)   idle window floor {floor['VmRSS'] / 1024:.1f} MB "
              f"(peak {floor['VmHWM'] / 1024:.1f} MB); launcher above the floor "
              f"{(launcher['VmRSS'] - floor['VmRSS']) / 1024:.1f} MB")
        # Private pages (a task manager's default memory column) apart from the
        # system's own code mapped from files, which every program shares.
        print(f"private working set:             launcher {launcher['RssAnon'] / 1024:.1f} MB "
              f"({before_client['RssAnon'] / 1024:.1f} MB before the client came)   idle window floor "
              f"{floor['RssAnon'] / 1024:.1f} MB; mapped files: launcher {launcher['RssFile'] / 1024:.1f} MB, "
              f"floor {floor['RssFile'] / 1024:.1f} MB")
    finally:
        if client:
            client.stop()
        bench.stop()
        bench.restore()


if __name__ == "__main__":
    main()

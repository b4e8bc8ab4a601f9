"""Installs the win64 package the way a player does, in a fresh Wine prefix of its own
(<build>/package-test/wineprefix), and checks each step from outside: the files, the
Start-menu shortcut, the entry in the list of installed programs, the program started
from the installation and ready, the player's plan file kept when installing over a
running copy and when uninstalling, and everything else gone after the uninstall.

Usage: package_install.py --build <win64 build> --dist <folder with the packages>"""
import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import time

from package_files import PROGRAMS, ROOT, SHIPPED, CheckFailed, check, package_names, project_version

WINESERVER = "/usr/lib/wine/wineserver"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\RecItem"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
# A cold start draws every picture; patience for a loaded two-core machine.
READY_SECONDS = 240
# Installing, uninstalling and closing the program take seconds; this is the limit.
STEP_SECONDS = 120
PLAN_TEXT = "\ufeff[annie]\r\nPlan0=package test\r\n".encode("utf-16-le")


class Prefix:
    """A private Wine prefix and the player's folders in it."""

    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.base = os.path.join(self.build, "package-test")
        self.path = os.path.join(self.base, "wineprefix")
        self.env = dict(os.environ, WINEPREFIX=self.path, WINEDEBUG="-all")
        # The test display, else the build folder's own, as for the other GUI tests.
        if not self.env.get("RECITEM_DISPLAY"):
            self.env["RECITEM_DISPLAY"] = subprocess.check_output(
                [os.path.join(ROOT, "tools", "xvfb-start.sh"), self.build], text=True).strip()
        self.probe = None

    def fresh(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        shutil.rmtree(self.path, ignore_errors=True)
        os.makedirs(self.base, exist_ok=True)
        self.run("cmd", "/c", "exit")
        users = [u for u in glob.glob(os.path.join(self.path, "drive_c", "users", "*"))
                 if os.path.basename(u) != "Public"]
        check(len(users) == 1, "prefix: user folders %s" % users)
        self.user = users[0]
        self.user_windows = "C:\\users\\" + os.path.basename(self.user)
        self.install_dir = os.path.join(self.user, "AppData", "Local", "Programs", "RecItem")
        self.install_windows = self.user_windows + r"\AppData\Local\Programs\RecItem"
        self.data_dir = os.path.join(self.user, "AppData", "Roaming", "RecItem")
        self.data_windows = self.user_windows + r"\AppData\Roaming\RecItem"
        self.plan_file = os.path.join(self.data_dir, "Config", "ItemConfigS3.ini")
        self.shortcut = os.path.join(self.user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                     "Programs", "RecItem.lnk")

    def command(self, *args):
        return [os.path.join(ROOT, "tools", "wine-run.sh"), self.base, *args]

    def run(self, *args, timeout=STEP_SECONDS):
        return subprocess.run(self.command(*args), env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=timeout).returncode

    def registry(self, key):
        """The values of a key as {name: text}, or None when the key is missing."""
        result = subprocess.run(self.command("reg", "query", key), env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=STEP_SECONDS)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.decode("utf-8", "replace").splitlines():
            match = re.match(r"^ {4}(\S.*?) {4}(REG_\w+) {4}(.*)$", line.rstrip("\r"))
            if match:
                name, kind, text = match.groups()
                values[name] = int(text, 16) if kind == "REG_DWORD" else text
        return values

    def wait_idle(self, what):
        """Waits for every program in the prefix to end."""
        try:
            subprocess.run([WINESERVER, "-w"], env=self.env, timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise CheckFailed("%s: still running after %d s: %s" % (what, STEP_SECONDS, self.programs()))

    def programs(self):
        """The file names of the Windows programs running in this prefix."""
        names = set()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                environ = open("/proc/%s/environ" % pid, "rb").read().split(b"\0")
                if ("WINEPREFIX=" + self.path).encode() not in environ:
                    continue
                command = open("/proc/%s/cmdline" % pid, "rb").read().split(b"\0")[0].decode("utf-8", "replace")
            except OSError:
                continue
            names.add(re.split(r"[\\/]", command)[-1])
        return names

    # ----- the probe: what any program sees of the tool's windows -----

    def start_probe(self):
        self.probe = subprocess.Popen(self.command(os.path.join(self.build, "bin", "e2e_probe.exe")),
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=self.env,
                                      encoding="utf-8")

    def state(self):
        self.probe.stdin.write("state\n")
        self.probe.stdin.flush()
        line = self.probe.stdout.readline()
        check(line, "the probe ended")
        return json.loads(line)

    def stop_probe(self):
        if self.probe and self.probe.poll() is None:
            self.probe.stdin.write("exit\n")
            self.probe.stdin.flush()
            self.probe.wait(timeout=STEP_SECONDS)
        self.probe = None

    def close(self):
        if self.probe and self.probe.poll() is None:
            self.probe.kill()
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)


def lay_out_game(prefix):
    """A game installation where players usually have it, which the launcher finds
    by itself: the demo game's champion pictures and the game's program file."""
    game = os.path.join(prefix.path, "drive_c", "Riot Games", "League of Legends")
    os.makedirs(os.path.join(game, "Game"), exist_ok=True)
    open(os.path.join(game, "Game", "League of Legends.exe"), "wb").close()
    if not os.path.lexists(os.path.join(game, "Air")):
        os.symlink(os.path.join(prefix.build, "demo-game", "Air"), os.path.join(game, "Air"))


def start_program(prefix):
    """Starts the installed program as a player does, through the Start-menu shortcut
    (the launcher finds the game and starts the tool), and waits until it is ready."""
    lay_out_game(prefix)
    check(prefix.run("start", "/unix", prefix.shortcut) == 0, "the shortcut does not start")
    deadline = time.time() + READY_SECONDS
    while time.time() < deadline:
        state = prefix.state()
        if state["ready"]:
            return
        time.sleep(1)
    raise CheckFailed("the installed program is not ready after %d s" % READY_SECONDS)


def check_installed(prefix, version, autostart):
    installed = sorted(os.listdir(prefix.install_dir))
    expected = sorted(SHIPPED + ["Uninstall.exe"])
    check(installed == expected, "installed files %s, expected %s" % (installed, expected))
    start = "RecItemLauncher.exe"
    link = open(prefix.shortcut, "rb").read() if os.path.exists(prefix.shortcut) else b""
    target = (prefix.install_windows + "\\" + start).lower()
    check(target.encode("utf-16-le") in link.lower() or target.encode() in link.lower(),
          "the Start-menu shortcut does not lead to %s" % target)
    values = prefix.registry(UNINSTALL_KEY)
    check(values is not None, "no Uninstall key")
    total_kb = sum(os.path.getsize(os.path.join(prefix.install_dir, n)) for n in installed) // 1024
    expected_values = {
        "DisplayName": "RecItem",
        "DisplayVersion": version,
        "Publisher": "Ombrix",
        "DisplayIcon": prefix.install_windows + "\\" + start + ",0",
        "InstallLocation": prefix.install_windows,
        "UninstallString": '"%s\\Uninstall.exe"' % prefix.install_windows,
        "QuietUninstallString": '"%s\\Uninstall.exe" /S' % prefix.install_windows,
    }
    for name, value in expected_values.items():
        check(values.get(name) == value, "Uninstall %s: %r, expected %r" % (name, values.get(name), value))
    size = values.get("EstimatedSize", 0)
    check(abs(size - total_kb) <= len(installed), "Uninstall EstimatedSize %s KB for %d KB" % (size, total_kb))
    run = (prefix.registry(RUN_KEY) or {}).get("RecItem")
    expected_run = '"%s\\RecItemLauncher.exe"' % prefix.install_windows if autostart else None
    check(run == expected_run, "Run value %r, expected %r" % (run, expected_run))


def check_program_ended(prefix, what):
    running = prefix.programs() & set(PROGRAMS)
    check(not running, "%s: still running: %s" % (what, sorted(running)))
    state = prefix.state()
    check(not state["tool"], "%s: the tool's window is still there" % what)


def journey(prefix, setup, version):
    prefix.fresh()
    check(prefix.run(setup, "/S") == 0, "silent install failed")
    check_installed(prefix, version, autostart=False)
    print("ok: installed silently into a fresh prefix (files, shortcut, Uninstall values)")

    prefix.start_probe()
    start_program(prefix)
    check(os.path.isdir(os.path.join(prefix.install_dir, "ItemBlue")), "no picture cache beside the program")
    print("ok: the installed program started and ready")
    os.makedirs(os.path.dirname(prefix.plan_file), exist_ok=True)
    with open(prefix.plan_file, "wb") as plan:
        plan.write(PLAN_TEXT)

    # Over the running program: the installer closes it first.
    check(prefix.run(setup, "/S", "/AUTOSTART=1") == 0, "silent install over the running program failed")
    check_program_ended(prefix, "install over the running program")
    check_installed(prefix, version, autostart=True)
    check(open(prefix.plan_file, "rb").read() == PLAN_TEXT, "installing again changed the plan file")
    check(not os.path.exists(os.path.join(prefix.install_dir, "ItemBlue")), "the old picture cache is still there")
    print("ok: installed again over the running program (closed first, plans kept)")

    start_program(prefix)
    prefix.stop_probe()
    check(prefix.run(os.path.join(prefix.install_dir, "Uninstall.exe"), "/S") == 0, "silent uninstall failed")
    # The uninstaller goes on from a copy of itself; it and the program it closes end.
    prefix.wait_idle("uninstall")
    check(not os.path.exists(prefix.install_dir), "the program folder is still there: %s" %
          (os.listdir(prefix.install_dir) if os.path.isdir(prefix.install_dir) else ""))
    check(not os.path.exists(prefix.shortcut), "the Start-menu shortcut is still there")
    check(prefix.registry(UNINSTALL_KEY) is None, "the Uninstall key is still there")
    check("RecItem" not in (prefix.registry(RUN_KEY) or {}), "the Run value is still there")
    check(open(prefix.plan_file, "rb").read() == PLAN_TEXT, "uninstalling changed the plan file")
    print("ok: uninstalled silently while running (files, shortcut, keys gone, plans kept)")

    # Ticking the box (here its switch) removes the player's data as well.
    check(prefix.run(setup, "/S") == 0, "silent install failed")
    check(prefix.run(os.path.join(prefix.install_dir, "Uninstall.exe"), "/S", "/REMOVEDATA") == 0,
          "silent uninstall failed")
    prefix.wait_idle("uninstall")
    check(not os.path.exists(prefix.install_dir), "the program folder is still there")
    check(not os.path.exists(prefix.data_dir), "the player's data is still there after /REMOVEDATA")
    print("ok: uninstalling with the data box ticked removes the player's data")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--dist", required=True)
    args = parser.parse_args()
    version = project_version()
    setup, _ = package_names(args.dist, version, "win64")
    check(os.path.isfile(setup), "no %s (package_contents builds it)" % setup)
    prefix = Prefix(args.build)
    status = 0
    try:
        journey(prefix, setup, version)
    except (CheckFailed, subprocess.TimeoutExpired) as failure:
        print("FAILED: %s" % failure)
        status = 1
    finally:
        prefix.close()
    print("%d passed, %d failed" % (1 - status, status))
    return status


if __name__ == "__main__":
    sys.exit(main())

"""One end-to-end session: a private Xvfb display and Wine prefix, a copy of the
win64 program with its own picture caches, a demo host directory and game folder,
the substitute host that starts the program, real pointer and keyboard input through
xdotool, screenshots, and a probe inside Wine that reports what any program can see
of the tool's windows.

Everything waits on observable state (the probe's answers, files, pixels) with a
deadline; nothing sleeps a fixed time where a condition can be polled."""
import json
import os
import select
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops, ImageStat

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "res", "tools"))
import portraits  # noqa: E402  (the demo game folder's stand-in pictures)

WINESERVER = "/usr/lib/wine/wineserver"
# The main window's controls, in client pixels (centres).
CLOSE_BUTTON = (774, 11)
BACK_BUTTON = (425, 570)
TYPE_FILTERS = [(37, 78), (92, 78)] + [(152 + 60 * i, 78) for i in range(10)]
PORTRAIT = (390, 46, 468, 124)
CHAMPION_GRID = (6, 94, 795, 594)
# Patience for a cold start of the whole data set on a loaded two-core machine.
READY_SECONDS = 300


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class JourneyFailed(AssertionError):
    pass


# Where each catalogue edition's resource modules are built, below bin/.
EDITION_MODULES = {"classic": "", "current": "current"}
EDITION_DATA = {"classic": "", "current": "current"}


class Session:
    def __init__(self, build, journey, edition="classic"):
        self.build = os.path.abspath(build)
        self.bin = os.path.join(self.build, "bin")
        self.base = os.path.join(self.build, "e2e")
        self.edition = edition
        # Each edition has its own copy of the program, so picture caches never mix.
        self.program = os.path.join(self.base, "program" if edition == "classic" else f"program-{edition}")
        self.demo = os.path.join(self.base, "demo")
        self.host_dir = os.path.join(self.demo, "host")
        self.game = os.path.join(self.demo, "game")
        self.shots = os.path.join(self.build, "e2e-shots", journey)
        self.shot_count = 0
        self.host = None
        self.probe = None
        self.display = None

    # ----- set-up and tear-down -----

    def __enter__(self):
        os.makedirs(self.base, exist_ok=True)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        self._lay_out_program()
        self._lay_out_demo()
        self.display = subprocess.check_output(
            [os.path.join(ROOT, "tools", "xvfb-start.sh"), self.base], text=True).strip()
        self.env = dict(os.environ, RECITEM_DISPLAY=self.display, DISPLAY=self.display,
                        WINEPREFIX=os.path.join(self.base, "wineprefix"))
        self.probe = subprocess.Popen(self._wine_command(os.path.join(self.bin, "e2e_probe.exe")),
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                      env=self.env, encoding="utf-8")
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            self.screenshot("failure")
        if self.probe and self.probe.poll() is None:
            try:
                self.probe.stdin.write("exit\n")
                self.probe.stdin.flush()
            except OSError:
                pass
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        for process in (self.host, self.probe):
            if process:
                try:
                    process.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    process.kill()
        pid_file = os.path.join(self.base, "xvfb.pid")
        if os.path.exists(pid_file):
            try:
                os.kill(int(open(pid_file).read()), 15)
            except (OSError, ValueError):
                pass
            os.remove(pid_file)
        return False

    def _lay_out_program(self):
        os.makedirs(self.program, exist_ok=True)
        for name in ("RecItem.exe", "RecItemLauncher.exe"):
            shutil.copy2(os.path.join(self.bin, name), os.path.join(self.program, name))
        modules = os.path.join(self.bin, EDITION_MODULES[self.edition])
        for name in ("Resources.dll", "CommRes.dll"):
            shutil.copy2(os.path.join(modules, name), os.path.join(self.program, name))

    def _lay_out_demo(self):
        portraits_folder = os.path.join(self.game, "Air", "assets", "images", "champions")
        if not os.path.isdir(portraits_folder) or not os.listdir(portraits_folder):
            subprocess.check_call([os.path.join(ROOT, "tools", "make-demo.sh"), self.demo],
                                  stdout=subprocess.DEVNULL)
        # Every journey starts without plans and without item-set files, in today's
        # common install: the client beside Game, its Config at the root (a demo folder
        # from before is brought up to it).
        shutil.rmtree(os.path.join(self.host_dir, "Config"), ignore_errors=True)
        os.makedirs(os.path.join(self.host_dir, "Config"))
        characters = os.path.join(self.game, "Game", "DATA", "Characters")
        shutil.rmtree(characters, ignore_errors=True)
        os.makedirs(characters)
        open(os.path.join(self.game, "LeagueClient.exe"), "ab").close()
        for folder in ("Champions", "Global"):
            shutil.rmtree(os.path.join(self.game, "Config", folder), ignore_errors=True)
        os.makedirs(os.path.join(self.game, "Config"), exist_ok=True)

    def _wine_command(self, exe, *args):
        return [os.path.join(ROOT, "tools", "wine-run.sh"), self.base, exe, *args]

    def clear_caches(self):
        for folder in ("ItemBlue", "HeroBlue"):
            shutil.rmtree(os.path.join(self.program, folder), ignore_errors=True)

    # ----- the host and the program -----

    def start_host(self):
        """The substitute host creates the shared record and its window, writes
        LocalInfo.ini and starts the program; it ends with the program's exit code."""
        self.host = subprocess.Popen(self._wine_command(
            os.path.join(self.bin, "HostSim.exe"), "run",
            "--host-dir", windows_path(self.host_dir), "--game-path", windows_path(self.game),
            "--exe", windows_path(os.path.join(self.program, "RecItem.exe"))), env=self.env)

    def start_launcher(self):
        """The launcher from the program folder: it makes the shared record and the
        host directory in the prefix's %APPDATA%, finds the game and starts the
        program; it ends when quit."""
        self.host = subprocess.Popen(self._wine_command(os.path.join(self.program, "RecItemLauncher.exe")),
                                     env=self.env)

    def shows_portrait_of(self, key):
        shown = nearest_portrait(self.grab(PORTRAIT), self.game, champion_keys())
        return shown == key

    def run_wine(self, exe, *args, timeout=120):
        return subprocess.run(self._wine_command(exe, *args), env=self.env, timeout=timeout).returncode

    def host_follow(self, key):
        return self.run_wine(os.path.join(self.bin, "HostSim.exe"), "follow", key)

    def host_follow_async(self, key):
        """Champion select whose answer may wait for a question the program asks."""
        return subprocess.Popen(self._wine_command(os.path.join(self.bin, "HostSim.exe"), "follow", key),
                                env=self.env)

    def host_exit_code(self, timeout=90):
        try:
            return self.host.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("the program did not end")

    def ask(self, command):
        self.probe.stdin.write(command + "\n")
        self.probe.stdin.flush()
        ready, _, _ = select.select([self.probe.stdout], [], [], 60)
        if not ready:
            raise JourneyFailed(f"the probe did not answer {command!r}")
        line = self.probe.stdout.readline()
        if not line:
            raise JourneyFailed("the probe ended")
        return json.loads(line)

    def state(self):
        return self.ask("state")

    def wait_until(self, condition, what, seconds=60):
        deadline = time.monotonic() + seconds
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                self.screenshot("timeout")
                raise JourneyFailed(f"timed out waiting for: {what}")
            time.sleep(0.1)

    def wait_ready(self, seconds=READY_SECONDS):
        return self.wait_until(lambda: (s := self.state())["ready"] and s, "the program ready", seconds)

    def champion_grid(self, state=None):
        return self.grid(state or self.state(), wide=True)

    @staticmethod
    def grid(state, wide):
        for grid in state["grids"]:
            left, _, right, _ = grid["rect"]
            if (right - left > 500) == wide:
                return grid
        return None

    def plan_page_shown(self):
        state = self.state()
        champions, items = self.grid(state, True), self.grid(state, False)
        return bool(champions and items and not champions["visible"] and items["visible"])

    def champion_page_shown(self):
        champions = self.champion_grid()
        return bool(champions and champions["visible"])

    # ----- pointer, keyboard and screen -----

    def xdotool(self, *args):
        subprocess.check_call(["xdotool", *map(str, args)], env=self.env)

    def to_screen(self, client_point, state=None):
        origin = (state or self.state())["origin"]
        return origin[0] + client_point[0], origin[1] + client_point[1]

    def click(self, client_point):
        x, y = self.to_screen(client_point)
        self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", 1)

    def park_pointer(self):
        """Moves the pointer off the program so no hot cell changes a picture."""
        self.xdotool("mousemove", "--sync", 1270, 1010)

    def _shoot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       stderr=subprocess.DEVNULL, check=False)

    def screenshot(self, name, settle_seconds=5):
        """Saves the screen once it has stopped changing (Wine puts windows on the
        screen a little after they have painted), or as it is after the deadline."""
        self.shot_count += 1
        path = os.path.join(self.shots, f"{self.shot_count:02d}-{name}.png")
        self._shoot(path)
        deadline = time.monotonic() + settle_seconds
        while time.monotonic() < deadline:
            time.sleep(0.2)
            previous = Image.open(path).convert("RGB")
            self._shoot(path)
            if ImageChops.difference(previous, Image.open(path).convert("RGB")).getbbox() is None:
                break
        return path

    def grab(self, client_rect, state=None):
        """The screen under a client rectangle of the main window, as a picture."""
        path = self.screenshot("grab", settle_seconds=0)
        origin = (state or self.state())["origin"]
        left, top, right, bottom = client_rect
        with Image.open(path) as whole:
            picture = whole.convert("RGB").crop(
                (origin[0] + left, origin[1] + top, origin[0] + right, origin[1] + bottom))
        os.remove(path)
        self.shot_count -= 1
        return picture


# ----- the data the program shows -----

def data_set(name, edition="classic"):
    return ElementTree.parse(os.path.join(ROOT, "res", "data", EDITION_DATA[edition], name)).getroot()


def champion_keys(edition="classic"):
    """Champion keys in the champion grid's order (keys compared code unit by code unit)."""
    return sorted(champion.get("Key") for champion in data_set("hero.xml", edition).iter("champion"))


def champion_id(key, edition="classic"):
    """The champion's numeric id as the data set gives it; 0 when it gives none."""
    for champion in data_set("hero.xml", edition).iter("champion"):
        if champion.get("Key") == key:
            return int(champion.get("Id") or 0)
    raise JourneyFailed(f"no champion {key} in the {edition} data set")


def item_ids(edition="classic"):
    return sorted(int(record.get("id")) for record in data_set("item.xml", edition).iter("RECORD"))


def difference(a, b):
    """Mean absolute difference of two pictures of the same size, 0 to 255."""
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


_portrait_cache = {}


def closest_portrait(picture, game_folder, keys):
    """The champion whose demo portrait looks most like `picture`, and how far from
    it the picture is (0 to 255)."""
    size = (24, 24)
    sample = picture.convert("RGB").resize(size, Image.BILINEAR)
    best, best_score = None, None
    folder = os.path.join(game_folder, "Air", "assets", "images", "champions")
    for key in keys:
        if key not in _portrait_cache:
            path = os.path.join(folder, f"{key}_Square_0.png")
            if not os.path.exists(path):
                continue
            with Image.open(path) as image:
                _portrait_cache[key] = image.convert("RGB").resize(size, Image.BILINEAR)
        score = difference(sample, _portrait_cache[key])
        if best_score is None or score < best_score:
            best, best_score = key, score
    return best, best_score


def nearest_portrait(picture, game_folder, keys):
    """The champion whose demo portrait looks most like `picture`."""
    return closest_portrait(picture, game_folder, keys)[0]


def left_out_portraits():
    return set(portraits.LEFT_OUT)

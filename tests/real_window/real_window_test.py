#!/usr/bin/python3
"""The game in real windows, started and played as a player does.

The program that ./play builds (Release, without the tests; ./test builds it in build/test-play)
starts with no arguments in a fresh current folder with a fresh XDG_CONFIG_HOME, on an Xvfb
screen of 1024 x 768 x 24, and is driven with real clicks and key presses (xdotool) through the
start-up chain, the main menu, the name prompt, the arrival scene and the first rooms: the front
door opened by a click, a move by an arrow, the four keypad moves with Num Lock on, a menu item
(the house map), a save through the real file dialog and "Exit". At each step the screen is read
and a few places are held against what the game puts there, as pixels: a colour of the view, a
caption's ink, a disabled button's text drawn lighter than an enabled one's. The places come from
the windows' designs in src/ (twips, 15 to a pixel); the colours a picture should show there come
from the game's own pictures drawn by render-svg, the game's SVG renderer, at the places and
sizes the designs give them, so a picture drawn anew needs no change here.

No window manager runs: without one the game's maximised windows take the whole screen
themselves, Qt gives a shown window the keyboard focus itself, and every window's client area lies
at its own place, so nothing but the game decides what is where.

Run it alone, after ./test has built both programs:
    ctest --test-dir build/test -R real_window --output-on-failure
    /usr/bin/python3 tests/real_window/real_window_test.py build/test-play/quorvane \
        --render-svg build/test/render-svg --pictures assets/pictures [--failures FOLDER]
It exits 77 (a skip) only where Xvfb cannot start. A failure keeps the screenshots of every step,
the game's output and the server's log in a folder whose path it prints.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import x11  # noqa: E402

SKIP = 77
TWIPS_PER_PIXEL = 15
SCREEN = (1024, 768)
SCREEN_TWIPS = (SCREEN[0] * TWIPS_PER_PIXEL, SCREEN[1] * TWIPS_PER_PIXEL)
PLAYER = "Tester"
SAVE_NAME = "first.qrv"

# Timeouts are generous: a loaded machine only makes the game slower, never different.
FIRST_WINDOW_TIMEOUT = 30
START_UP_TIMEOUT = 60
STEP_TIMEOUT = 20

GREY = (192, 192, 192)
BUTTON_FACE = (212, 208, 200)
BLACK = (0, 0, 0)


def die_with_parent():
    """Run in a child before it starts: the child is ended when this test ends, however it ends
    (a timeout's kill included)."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)   # PR_SET_PDEATHSIG


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def px(twips):
    return twips / TWIPS_PER_PIXEL


def luminance(colour):
    r, g, b = colour
    return (299 * r + 587 * g + 114 * b) / 1000


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class Box:
    """A control's place in twips in a window's client area."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    def centre(self):
        return (self.left + self.width / 2, self.top + self.height / 2)

    def inset(self, pixels):
        """The box's pixel rectangle shrunk by some pixels on every side: x, y, width, height."""
        x0 = int(px(self.left)) + pixels
        y0 = int(px(self.top)) + pixels
        x1 = int(px(self.left + self.width)) - pixels
        y1 = int(px(self.top + self.height)) - pixels
        return x0, y0, max(1, x1 - x0), max(1, y1 - y0)


# The designs, as src/ lays them out (twips).
NOTICE_CLIENT = (4515, 1110)
NOTICE_LABEL = Box(120, 240, 4095, 630)
CURTAIN_CAPTION = Box(round(SCREEN_TWIPS[0] / 2 - 6855 / 2), round(SCREEN_TWIPS[1] / 1.5), 6855, 855)
WELCOME_LABEL = Box(round(SCREEN_TWIPS[0] / 2 - 6135 / 2), round(SCREEN_TWIPS[1] / 2 - 1020 / 2 - 300), 6135, 1020)

MENU_CLIENT = (6795, 3585)
MENU_TITLE = Box(360, -15, 6015, 2175)
MENU_NEW_GAME = Box(120, 3000, 1335, 375)

PROMPT_CLIENT = (3495, 1710)
PROMPT_QUESTION = Box(240, 120, 1695, 255)
PROMPT_NAME_BOX = Box(240, 480, 3015, 375)

ARRIVAL_PICTURE = Box(120, 120, 11295, 8055)
ARRIVAL_LIGHTNING = Box(6720, 0, 2055, 2775)

GAME_CLIENT = (11850, 8610)
VIEW = Box(2640, 1560, 6255, 3975)
FRONT_DOOR = Box(5235, 2550, 1095, 1815)
LEFT_DOOR = Box(2700, 2700, 1125, 2820)
RIGHT_DOOR = Box(7755, 2820, 990, 2715)
FORWARD_ARROW = Box(6120, 6240, 405, 375)
LEFT_ARROW = Box(5760, 6600, 405, 375)
RIGHT_ARROW = Box(6480, 6600, 405, 375)
BACK_ARROW = Box(6120, 6960, 405, 375)
UP_BUTTON = Box(7440, 6000, 690, 375)
DOWN_BUTTON = Box(7440, 6480, 690, 375)
LOOK_UP_BUTTON = Box(7440, 6960, 1155, 360)
FLOOR_CAPTION = Box(4080, 6600, 555, 195)
FLOOR_NUMBER = Box(4680, 6600, 375, 255)
ITEMS_CAPTION = Box(9720, 1920, 1215, 255)

MAP_CLIENT = (9585, 7095)
MAP_PICTURE = Box(0, -90, 9600, 7200)
MAP_OK = Box(8265, 6135, 1095, 360)
# The marker's place for floor 1 (its Top) and room 2 of floor 1 (its Left); 135 x 105.
MAP_MARKER = Box(4695, 6465, 135, 105)

# What the view shows: each scene's pictures at their places (twips of the client area), back
# to front, as far as they lie under its probes, the places the screen is held against.
BACK_DOOR = Box(5355, 3240, 840, 1110)
SLIDING_BOOKCASE = Box(4890, 3075, 1860, 1590)
BOOKCASE_WALL_PANEL = Box(6750, 3075, 1035, 1590)
SKY_PROBE = (8400, 1725)            # the night sky above the house front
FRONT_DOOR_PROBE = (5835, 3315)     # the front door's leaf, or the lit hall behind it
WALL_PROBE = (4200, 2000)           # the back wall between the left door and the ceiling's lamp
MIDDLE_PROBE = (5775, 3795)         # the back door, or the bookcase
LEFT_DOOR_PROBE = (3262, 4110)
RIGHT_DOOR_PROBE = (8250, 4230)
PROBE_TOLERANCE = 16


def entrance(door):
    return ([("HouseFrontBackground", VIEW), (door, FRONT_DOOR)], [SKY_PROBE, FRONT_DOOR_PROBE])


def hall(left_door):
    return ([("BackOpeningBackground", VIEW), (left_door, LEFT_DOOR), ("RightDoorClosedPicture", RIGHT_DOOR),
             ("BackDoorClosedPicture", BACK_DOOR)], [WALL_PROBE, MIDDLE_PROBE, LEFT_DOOR_PROBE, RIGHT_DOOR_PROBE])


def recess(right_door):
    return ([("RecessBackground", VIEW), ("LeftDoorClosedPicture", LEFT_DOOR), (right_door, RIGHT_DOOR),
             ("SlidingBookcase", SLIDING_BOOKCASE), ("BookcaseWallPanel", BOOKCASE_WALL_PANEL)],
            [WALL_PROBE, MIDDLE_PROBE, LEFT_DOOR_PROBE, RIGHT_DOOR_PROBE])


SCENES = {
    "entrance": entrance("FrontDoorClosedPicture"),
    "entrance, door open": entrance("FrontDoorOpenPicture"),
    "entrance hall": hall("LeftDoorClosedPicture"),
    "entrance hall, left door open": hall("LeftDoorOpenPicture"),
    "room left of the hall": recess("RightDoorClosedPicture"),
    "room left of the hall, right door open": recess("RightDoorOpenPicture"),
}
MENU_BACKGROUND = ([("MenuBackground", Box(0, 0, 6855, 4815))], [(45, 45), (6700, 2600)])
HOUSE_MAP = ([("HouseMapPicture", MAP_PICTURE), ("PositionMarker", MAP_MARKER)],
             [(MAP_MARKER.left + 30, MAP_MARKER.top + 45), (300, 300)])

# The saved game's records (128 bytes each; an Int or a counted text at a record's start).
RECORD = 128
SAVE_RECORDS = 18
SAVE_SIGNATURE = "The Quorvane Version 3.0"


class Rendered:
    """A picture made by render-svg (a binary PPM), its pixels as Image gives them."""

    def __init__(self, path):
        with open(path, "rb") as ppm:
            data = ppm.read()
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("%s is no 8-bit binary PPM" % path)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.rgb = data[at + 1:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    mean = x11.Image.mean
    pixels = x11.Image.pixels

    def brightest(self, step, within, avoid):
        """The centre of the brightest 3 x 3 square on a grid of the step inside the rectangle
        within and outside the rectangle avoid (x, y, width, height)."""
        best, place = -1, None
        for y in range(within[1], within[1] + within[3], step):
            for x in range(within[0], within[0] + within[2], step):
                if avoid[0] <= x < avoid[0] + avoid[2] and avoid[1] <= y < avoid[1] + avoid[3]:
                    continue
                light = luminance(self.mean(x, y))
                if light > best:
                    best, place = light, (x, y)
        return place


class Pictures:
    """The game's pictures drawn by render-svg, the same SVG renderer as the game's, at the
    places and sizes the designs give them. Every rendering starts at once and is read when
    first wanted."""

    def __init__(self, render_svg, folder, work):
        self.render_svg, self.folder, self.work = render_svg, folder, work
        self.jobs, self.done = {}, {}

    def start(self, name, client_twips, layers):
        out = os.path.join(self.work, "expected-%d.ppm" % len(self.jobs))
        width, height = round(px(client_twips[0])), round(px(client_twips[1]))
        args = [self.render_svg, out, str(width), str(height), "#000000"]
        for picture, box in layers:
            args.append("%s@%g,%g,%g,%g" % (os.path.join(self.folder, picture + ".svg"), px(box.left), px(box.top),
                                             px(box.width), px(box.height)))
        self.jobs[name] = (subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT), out)

    def stop(self):
        for job, _ in self.jobs.values():
            if job.poll() is None:
                job.kill()
            job.communicate()

    def get(self, name):
        if name not in self.done:
            job, out = self.jobs[name]
            output, _ = job.communicate(timeout=60)
            if job.returncode != 0:
                raise Failure("render-svg could not draw %s: %s" % (name, output.decode(errors="replace")))
            self.done[name] = Rendered(out)
        return self.done[name]


class Client:
    """Where a window's client area lies on the screen, found from the window's geometry: the
    frame (if the window draws one itself) around it and a menu bar above it."""

    def __init__(self, window, client_twips):
        width = round(px(client_twips[0]))
        height = round(px(client_twips[1]))
        frame = max(0, (window.width - width) // 2)
        menu_bar = window.height - height - 2 * frame
        if menu_bar < 0:
            raise Failure("%r is smaller than its client area of %dx%d" % (window, width, height))
        self.window = window
        self.x = window.x + frame
        self.y = window.y + frame + menu_bar
        self.menu_bar = (window.x + frame, window.y + frame, width, menu_bar)
        self.width, self.height = width, height

    def at(self, left_twips, top_twips):
        return (int(self.x + px(left_twips)), int(self.y + px(top_twips)))

    def centre_of(self, box):
        return self.at(*box.centre())

    def rect(self, box, inset=0):
        x, y, w, h = box.inset(inset)
        return (self.x + x, self.y + y, w, h)


class Run:
    def __init__(self, game, pictures, work):
        self.game_path = game
        self.pictures = pictures
        self.work = work
        self.shots = []
        self.failures = []
        self.checks = 0
        self.server = None
        self.game = None
        self.display = None
        self.started = time.monotonic()
        self.step = "start"

    # The log
    def log(self, text):
        print("[%5.1f s] %s" % (time.monotonic() - self.started, text), flush=True)

    def check(self, ok, what, detail=""):
        self.checks += 1
        if ok:
            return True
        message = "%s: %s%s" % (self.step, what, (" (" + detail + ")") if detail else "")
        self.failures.append(message)
        self.log("FAILED " + message)
        return False

    # The server and the game
    def start_server(self):
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            raise Skip("Xvfb is not installed (tools/setup-machine --test installs it)")
        self.cookie = os.urandom(16)
        self.authority = os.path.join(self.work, "Xauthority")
        x11.write_authority(self.authority, self.cookie)
        read_end, write_end = os.pipe()
        self.server_log = open(os.path.join(self.work, "xvfb.log"), "wb")
        self.server = subprocess.Popen(
            [xvfb, "-displayfd", str(write_end), "-auth", self.authority, "-nolisten", "tcp", "-noreset",
             "-screen", "0", "%dx%dx24" % SCREEN],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self.server_log, stderr=subprocess.STDOUT,
            preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
            elif self.server.poll() is not None:
                break
        os.close(read_end)
        if not number.strip().isdigit():
            self.server_log.flush()
            with open(os.path.join(self.work, "xvfb.log"), "rb") as log:
                tail = log.read().decode(errors="replace").strip().splitlines()[-5:]
            raise Skip("Xvfb could not start: %s" % (" / ".join(tail) or "no display number"))
        self.number = int(number)
        self.display = x11.Display(self.number, self.cookie)
        if (self.display.width, self.display.height) != SCREEN:
            raise Failure("the screen is %dx%d" % (self.display.width, self.display.height))
        self.env = dict(os.environ, DISPLAY=":%d" % self.number, XAUTHORITY=self.authority)
        self.log("Xvfb on :%d, %dx%dx24" % ((self.number,) + SCREEN))

    def start_game(self):
        if not shutil.which("xdotool"):
            raise Failure("xdotool is not installed (tools/setup-machine --test installs it)")
        self.folder = os.path.join(self.work, "current")
        config = os.path.join(self.work, "config")
        runtime = os.path.join(self.work, "runtime")
        for folder in (self.folder, config, runtime):
            os.mkdir(folder, 0o700)
        env = dict(self.env, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        self.game_log = open(os.path.join(self.work, "game.log"), "wb")
        self.game = subprocess.Popen([self.game_path], cwd=self.folder, env=env, stdin=subprocess.DEVNULL,
                                     stdout=self.game_log, stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self.log("started %s (process %d) in %s" % (self.game_path, self.game.pid, self.folder))

    def stop(self):
        for process in (self.game, self.server):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.display:
            self.display.close()

    # Looking and waiting
    def snap(self, name):
        image = self.display.grab()
        self.shots.append(("%02d-%s.png" % (len(self.shots) + 1, name), image))
        return image

    def wait(self, what, condition, timeout=STEP_TIMEOUT, interval=0.05, game_may_end=False):
        """Polls the condition until it gives something true, and gives that."""
        deadline = time.monotonic() + timeout
        while True:
            if self.game and self.game.poll() is not None and not game_may_end:
                raise Failure("the game ended (status %s) while waiting for %s" % (self.game.returncode, what))
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                self.snap("timeout")
                raise Failure("waited %d s for %s" % (timeout, what))
            time.sleep(interval)

    def settled(self, what, rect, timeout=STEP_TIMEOUT):
        """Waits until the rectangle's pixels stay the same for a few polls."""
        seen = []

        def still():
            seen.append(self.display.grab(*rect).data)
            return len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]
        self.wait(what + " to settle", still, timeout, 0.1)

    def windows(self):
        return [w for w in self.display.top_level_windows() if w.viewable]

    def window(self, what, match, timeout=STEP_TIMEOUT):
        def find():
            found = [w for w in self.windows() if match(w)]
            return found[-1] if found else None
        return self.wait(what, find, timeout)

    def gone(self, what, window, timeout=STEP_TIMEOUT):
        self.wait(what, lambda: all(w.id != window.id for w in self.windows()), timeout)

    def focused(self, what, window, timeout=STEP_TIMEOUT):
        self.wait(what, lambda: self.display.focus() == window.id, timeout)

    @staticmethod
    def sized(width_twips, height_twips):
        width, height = round(px(width_twips)), round(px(height_twips))
        return lambda w: w.width == width and w.height >= height

    def colour(self, image, point, radius=1):
        return image.mean(point[0], point[1], radius)

    def ink(self, image, rect, is_ink):
        x, y, w, h = rect
        return sum(1 for colour in image.pixels(x, y, w, h) if is_ink(colour))

    def darkest(self, image, rect):
        x, y, w, h = rect
        return min(luminance(colour) for colour in image.pixels(x, y, w, h))

    def sees(self, rect, is_ink, count):
        """A condition: at least count pixels of the screen rectangle pass is_ink."""
        def condition():
            image = self.display.grab(*rect)
            return self.ink(image, rect, is_ink) >= count
        return condition

    def shows(self, point, expected, tolerance):
        """A condition: the screen at point has the expected colour."""
        def condition():
            image = self.display.grab(point[0] - 1, point[1] - 1, 3, 3)
            return near(image.mean(*point), expected, tolerance)
        return condition

    def expect_colour(self, image, what, point, expected, tolerance=24):
        found = self.colour(image, point)
        return self.check(near(found, expected, tolerance), "%s is %s" % (what, expected),
                          "found %s at %d, %d" % ((found,) + point))

    def expect_ink(self, image, what, rect, is_ink, count):
        found = self.ink(image, rect, is_ink)
        return self.check(found >= count, "%s shows its caption" % what,
                          "%d pixels of ink in %dx%d+%d+%d, at least %d wanted" % ((found, rect[2], rect[3], rect[0],
                                                                                   rect[1], count)))

    def expect_drawn_disabled(self, image, client, disabled, enabled, what):
        """A disabled button's text is drawn lighter than an enabled button's."""
        dim = self.darkest(image, client.rect(disabled, 4))
        live = self.darkest(image, client.rect(enabled, 4))
        return self.check(dim >= live + 60, "%s is drawn disabled" % what,
                          "its darkest text is %.0f, an enabled button's %.0f" % (dim, live))

    # Input
    def xdotool(self, *args):
        result = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, timeout=30)
        if result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(map(str, args)), result.stdout.decode(errors="replace")))

    def click(self, point):
        self.xdotool("mousemove", "--sync", point[0], point[1], "click", "1")

    def key(self, keycode):
        self.xdotool("key", keycode)

    # Menus
    def menu_titles(self, client):
        """The menu bar's titles as the x ranges of their ink, left to right."""
        x, y, w, h = client.menu_bar
        image = self.display.grab(x, y, w, h)
        columns = [any(luminance(image.pixel(x + i, y + j)) < 100 for j in range(2, h - 2)) for i in range(w)]
        return self._runs(columns, x, 6)

    @staticmethod
    def _runs(flags, origin, gap):
        runs, start, last = [], None, None
        for i, flag in enumerate(flags):
            if not flag:
                continue
            if start is None or i - last > gap:
                if start is not None:
                    runs.append((origin + start, origin + last))
                start = i
            last = i
        if start is not None:
            runs.append((origin + start, origin + last))
        return runs

    def choose_menu(self, client, title, item, items, ends_game=False):
        """Clicks the menu bar's title (its index), then the item (its index) of its list."""
        # The pointer rests on the client area, so that no title is drawn hovered.
        self.xdotool("mousemove", "--sync", client.x + 4, client.y + client.height - 4)
        titles = self.wait("the menu bar's titles", lambda: len(self.menu_titles(client)) == 3 and
                           self.menu_titles(client))
        left, right = titles[title]
        self.click(((left + right) // 2, client.menu_bar[1] + client.menu_bar[3] // 2))
        bar_bottom = client.menu_bar[1] + client.menu_bar[3]
        popup = self.window("the menu's list", lambda w: w.override_redirect and abs(w.y - bar_bottom) <= 4)

        def rows():
            image = self.display.grab(popup.x, popup.y, popup.width, popup.height)
            flags = [any(luminance(image.pixel(popup.x + i, popup.y + j)) < 100 for i in range(8, popup.width // 2))
                     for j in range(popup.height)]
            found = self._runs(flags, popup.y, 4)
            return found if len(found) == items else None
        top, bottom = self.wait("the menu's %d items" % items, rows)[item]
        self.snap("menu")
        self.click((popup.x + popup.width // 3, (top + bottom) // 2))
        if not ends_game:
            self.gone("the menu's list to close", popup)

    # The game
    def play(self):
        self.start_up_chain()
        self.main_menu()
        self.name_prompt()
        self.arrival_scene()
        self.first_rooms()
        self.house_map()
        self.save_game()
        self.exit_game()

    def start_up_chain(self):
        self.step = "start-up notice"
        notice = self.window("the start-up notice", self.sized(*NOTICE_CLIENT), FIRST_WINDOW_TIMEOUT)
        client = Client(notice, NOTICE_CLIENT)
        label = client.rect(NOTICE_LABEL, 2)
        self.wait("the notice's background", self.shows((client.x + 4, client.y + 4), BUTTON_FACE, 8))
        self.wait("the notice's text", self.sees(label, lambda c: luminance(c) < 90, 100))
        image = self.snap("start-up-notice")
        self.expect_colour(image, "the notice's background", (client.x + 4, client.y + 4), BUTTON_FACE, 8)
        self.expect_ink(image, "the notice", label, lambda c: luminance(c) < 90, 100)
        self.log("the start-up notice is shown")

        self.step = "intro curtain"
        screen = lambda w: (w.width, w.height) == SCREEN
        self.window("the intro curtain", screen, START_UP_TIMEOUT)
        full = Client(x11.Window(0, "", 0, 0, SCREEN[0], SCREEN[1], True, False), SCREEN_TWIPS)
        caption = full.rect(CURTAIN_CAPTION, 2)
        self.wait("the curtain's caption", self.sees(caption, lambda c: min(c) > 200, 150), START_UP_TIMEOUT, 0.02)
        image = self.snap("intro-curtain")
        self.expect_ink(image, "the curtain", caption, lambda c: min(c) > 200, 150)
        self.log("the curtain's caption is shown")

        self.step = "title splash"
        welcome = full.rect(WELCOME_LABEL, 2)
        self.wait("the welcome lines", self.sees(welcome, lambda c: min(c) > 200, 300), START_UP_TIMEOUT)
        image = self.snap("title-splash")
        self.expect_ink(image, "the welcome label", welcome, lambda c: min(c) > 200, 300)
        self.log("the welcome lines are shown")

    def main_menu(self):
        # The arrival scene's probe: its picture's brightest place, away from the lightning that
        # comes and goes at its top right.
        x, y = self.pictures.get("arrival scene").brightest(3, ARRIVAL_PICTURE.inset(2), ARRIVAL_LIGHTNING.inset(-4))
        self.arrival_probe = [(x * TWIPS_PER_PIXEL, y * TWIPS_PER_PIXEL)]
        self.step = "main menu"
        menu = self.window("the main menu", self.sized(*MENU_CLIENT), START_UP_TIMEOUT)
        client = Client(menu, MENU_CLIENT)
        self.menu = menu
        # The title fades in on the grey form; then the background slides up from below it.
        title = client.rect(MENU_TITLE, 0)
        self.wait("the title faded in", self.sees(title, lambda c: min(c) > 230, 400))
        self.wait("the menu's background to reach the top", self.looks(client, "main menu", MENU_BACKGROUND[1]))
        image = self.snap("main-menu")
        self.expect_looks(image, client, "main menu", MENU_BACKGROUND[1])
        self.expect_ink(image, "the title", title, lambda c: min(c) > 230, 400)
        self.expect_ink(image, "New Game", client.rect(MENU_NEW_GAME, 4), lambda c: luminance(c) < 80, 20)
        self.log("the main menu is shown at %d, %d" % (menu.x, menu.y))
        self.click(client.centre_of(MENU_NEW_GAME))

    def name_prompt(self):
        self.step = "name prompt"
        prompt = self.window("the name prompt", lambda w: w.name == "New Game" and self.sized(*PROMPT_CLIENT)(w))
        client = Client(prompt, PROMPT_CLIENT)
        question = client.rect(PROMPT_QUESTION, 1)
        self.wait("the prompt's background", self.shows((client.x + 4, client.y + client.height - 4), GREY, 6))
        self.wait("the question", self.sees(question, lambda c: luminance(c) < 80, 40))
        self.focused("the name prompt to take the keys", prompt)
        box = client.rect(PROMPT_NAME_BOX, 4)
        image = self.snap("name-prompt")
        self.expect_colour(image, "the prompt's background", (client.x + 4, client.y + client.height - 4), GREY, 6)
        self.expect_ink(image, "the question", question, lambda c: luminance(c) < 80, 40)
        empty = self.ink(image, box, lambda c: luminance(c) < 80)
        self.xdotool("type", "--delay", "40", PLAYER)
        self.wait("the typed name", self.sees(box, lambda c: luminance(c) < 80, empty + 60))
        self.settled("the name box", box)
        self.snap("name-typed")
        self.log("typed the name %r" % PLAYER)
        self.key(self.display.keycode(0xFF0D))   # Return presses the default button, OK

    def arrival_scene(self):
        self.step = "arrival scene"
        scene = self.window("the arrival scene", lambda w: (w.width, w.height) == SCREEN)
        full = Client(scene, SCREEN_TWIPS)
        picture = full.rect(ARRIVAL_PICTURE, 0)
        probe = self.arrival_probe
        self.wait("the mansion at night", self.looks(full, "arrival scene", probe))
        image = self.snap("arrival-scene")
        self.expect_looks(image, full, "arrival scene", probe)
        self.check(all(w.name != "New Game" for w in self.windows()), "the name prompt is hidden")
        outside = (picture[0] + picture[2] + 20, picture[1] + picture[3] + 20)
        self.expect_colour(image, "the window beside the picture", outside, BLACK, 4)
        self.check(all(w.id != self.menu.id for w in self.windows()), "the main menu is hidden")
        self.log("the arrival scene is shown")

    def game_window(self):
        game = self.window("the game window", self.sized(*GAME_CLIENT), 40)
        return game, Client(game, GAME_CLIENT)

    def probes(self, client, name, places):
        """The screen places of a rendering's probes, with the colours the rendering has there."""
        rendered = self.pictures.get(name)
        found = []
        for place in places:
            x, y = (int(px(place[0])), int(px(place[1])))
            found.append(((client.x + x, client.y + y), rendered.mean(x, y), place))
        return found

    def looks(self, client, name, places):
        """A condition: the screen has the rendering's colours at every probe."""
        probes = self.probes(client, name, places)

        def condition():
            image = self.display.grab(client.x, client.y, client.width, client.height)
            return all(near(image.mean(*point), colour, PROBE_TOLERANCE) for point, colour, _ in probes)
        return condition

    def expect_looks(self, image, client, name, places):
        for point, colour, place in self.probes(client, name, places):
            self.expect_colour(image, "%s at %d, %d twips" % (name, place[0], place[1]), point, colour,
                               PROBE_TOLERANCE)

    def scene(self, name):
        """A condition: the game's view shows the scene."""
        return self.looks(self.client, name, SCENES[name][1])

    def expect_scene(self, image, name):
        self.expect_looks(image, self.client, name, SCENES[name][1])

    def move(self, what, action, scene, shot):
        action()
        self.wait(what, self.scene(scene))
        image = self.snap(shot)
        self.expect_scene(image, scene)
        return image

    def first_rooms(self):
        self.step = "entrance"
        game, client = self.game_window()
        self.client = client
        self.wait("the entrance", self.scene("entrance"))
        self.focused("the game window to take the keys", game)
        # The floor number is written by a timer.
        number = client.rect(FLOOR_NUMBER, 1)
        white = lambda c: min(c) > 200
        # The one-pixel stem of the "1" is drawn smoothed, in greys rather than white.
        lit = lambda c: min(c) > 120
        dark = lambda c: luminance(c) < 80
        self.wait("the floor number", self.sees(number, lit, 8))
        image = self.snap("entrance")
        self.log("the game window is shown at %d, %d, its menu bar %d pixels high" %
                 (game.x, game.y, client.menu_bar[3]))
        self.expect_scene(image, "entrance")
        self.expect_ink(image, "Floor:", client.rect(FLOOR_CAPTION, 0), white, 20)
        self.expect_ink(image, "the floor number", number, lit, 8)
        self.expect_ink(image, "Items:", client.rect(ITEMS_CAPTION, 0), white, 20)
        self.expect_ink(image, "the forward arrow", client.rect(FORWARD_ARROW, 4), dark, 10)
        self.expect_ink(image, "Look Up", client.rect(LOOK_UP_BUTTON, 4), dark, 20)
        # At the entrance only the way ahead and the look up are open.
        self.expect_drawn_disabled(image, client, BACK_ARROW, FORWARD_ARROW, "the back arrow")
        self.expect_drawn_disabled(image, client, LEFT_ARROW, FORWARD_ARROW, "the left arrow")
        self.expect_drawn_disabled(image, client, UP_BUTTON, LOOK_UP_BUTTON, "Up")

        self.step = "front door"
        self.move("the front door to open", lambda: self.click(client.at(*FRONT_DOOR_PROBE)),
                  "entrance, door open", "front-door-open")
        self.log("a click opened the front door")

        self.step = "forward arrow"
        image = self.move("the forward arrow to lead into the hall", lambda: self.click(client.centre_of(FORWARD_ARROW)),
                          "entrance hall", "entrance-hall")
        self.expect_ink(image, "the floor number", number, lit, 8)
        self.expect_ink(image, "the back arrow, enabled in the hall,", client.rect(BACK_ARROW, 4), dark, 10)
        self.expect_drawn_disabled(image, client, DOWN_BUTTON, BACK_ARROW, "Down")
        self.log("the forward arrow led into the entrance hall")

        self.step = "keypad"
        numlock = self.display.keycode(x11.NUM_LOCK)
        numlock_bit = self.display.modifier_mask(numlock)
        if not self.display.modifier_state() & numlock_bit:
            self.key(numlock)
        self.wait("Num Lock to be on", lambda: self.display.modifier_state() & numlock_bit)
        # With Num Lock on the keypad's keys reach the game as the keypad's digits.
        self.move("keypad 2 to lead out to the entrance", lambda: self.key(self.display.keycode(x11.KP_2)),
                  "entrance, door open", "keypad-2")
        self.move("keypad 8 to lead into the hall", lambda: self.key(self.display.keycode(x11.KP_8)),
                  "entrance hall", "keypad-8")
        self.move("the hall's left door to open", lambda: self.click(client.at(*LEFT_DOOR_PROBE)),
                  "entrance hall, left door open", "left-door-open")
        image = self.move("keypad 4 to lead through the left door", lambda: self.key(self.display.keycode(x11.KP_4)),
                          "room left of the hall", "keypad-4")
        # Its ways lead left, ahead and right, not back.
        self.expect_drawn_disabled(image, client, BACK_ARROW, FORWARD_ARROW, "the back arrow")
        self.move("the right door to open", lambda: self.click(client.at(*RIGHT_DOOR_PROBE)),
                  "room left of the hall, right door open", "right-door-open")
        self.move("keypad 6 to lead back into the hall", lambda: self.key(self.display.keycode(x11.KP_6)),
                  "entrance hall", "keypad-6")
        self.log("keypad 2, 8, 4 and 6 moved back, forward, left and right")

    def house_map(self):
        self.step = "menu: See Map"
        self.choose_menu(self.client, 1, 0, 4)
        house_map = self.window("the house map", lambda w: w.name == "Quorvane Map")
        client = Client(house_map, MAP_CLIENT)
        self.wait("the position marker at floor 1, room 2", self.looks(client, "house map", HOUSE_MAP[1]))
        image = self.snap("house-map")
        self.expect_looks(image, client, "house map", HOUSE_MAP[1])
        self.expect_ink(image, "the map's OK", client.rect(MAP_OK, 4), lambda c: luminance(c) < 80, 10)
        self.click(client.centre_of(MAP_OK))
        self.gone("the house map to close", house_map)
        self.log("the house map showed the marker and closed")

    def save_game(self):
        self.step = "save"
        self.choose_menu(self.client, 0, 2, 4)
        dialog = self.window("the save dialog", lambda w: w.name == "Save Game")
        self.focused("the save dialog to take the keys", dialog)
        self.snap("save-dialog")
        self.xdotool("key", "ctrl+a")
        self.xdotool("type", "--delay", "30", SAVE_NAME)
        self.snap("save-name-typed")
        self.key(self.display.keycode(0xFF0D))
        self.gone("the save dialog to close", dialog)
        path = os.path.join(self.folder, SAVE_NAME)
        self.wait("the saved file", lambda: os.path.exists(path))
        self.wait("the hall again", self.scene("entrance hall"))
        self.snap("saved")
        self.check_saved_game(path)
        self.log("saved %s" % path)

    def check_saved_game(self, path):
        with open(path, "rb") as saved:
            data = saved.read()

        def text(record):
            at = (record - 1) * RECORD
            length, = struct.unpack("<H", data[at:at + 2])
            return data[at + 2:at + 2 + length].decode("latin-1")

        def number(record):
            at = (record - 1) * RECORD
            return struct.unpack("<h", data[at:at + 2])[0]
        if not self.check(len(data) >= (SAVE_RECORDS - 1) * RECORD + 2, "the saved game holds 18 records",
                          "%d bytes" % len(data)):
            return
        self.check(text(1) == SAVE_SIGNATURE, "record 1 is the signature", repr(text(1)))
        self.check(text(2) == PLAYER, "record 2 is the name", repr(text(2)))
        self.check((number(3), number(4)) == (1, 2), "records 3 and 4 are floor 1, room 2",
                   "%d, %d" % (number(3), number(4)))
        self.check([number(r) for r in range(9, 18)] == [0] * 9, "no key is held")
        # The forward arrow and the four keypad moves.
        self.check(number(18) == 5, "record 18 counts the five moves", str(number(18)))

    def exit_game(self):
        self.step = "exit"
        self.choose_menu(self.client, 0, 3, 4, ends_game=True)
        self.wait("the game to end", lambda: self.game.poll() is not None, game_may_end=True)
        self.check(self.game.returncode == 0, "the game ends with status 0", str(self.game.returncode))
        self.log("Exit ended the game")

    def run(self, failures):
        try:
            try:
                self.start_server()
            except Skip as skip:
                print("SKIP: %s" % skip)
                return SKIP
            self.start_game()
            self.play()
        except (Failure, x11.XError, OSError, subprocess.SubprocessError) as error:
            self.failures.append("%s: %s" % (self.step, error))
            self.log("FAILED %s: %s" % (self.step, error))
        finally:
            self.stop()
        if not self.failures:
            print("The game played through %d steps in real windows, %d checks held, in %.0f s" %
                  (len(self.shots), self.checks, time.monotonic() - self.started))
            return 0
        folder = self.keep_evidence(failures)
        with open(os.path.join(self.work, "game.log"), errors="replace") as log:
            print("The game's output:\n" + log.read())
        print("%d of the checks failed:" % len(self.failures))
        for failure in self.failures:
            print("  " + failure)
        print("The screenshots, the game's output and the server's log are in %s" % folder)
        return 1

    # The failure's evidence
    def keep_evidence(self, root):
        os.makedirs(root, exist_ok=True)
        folder = tempfile.mkdtemp(prefix="real-window-", dir=root)
        for name, image in self.shots:
            with open(os.path.join(folder, name), "wb") as out:
                out.write(image.png())
        for log in ("game.log", "xvfb.log"):
            source = os.path.join(self.work, log)
            if os.path.exists(source):
                shutil.copy(source, folder)
        return folder


def main(argv):
    parser = argparse.ArgumentParser(description="The game in real windows.")
    parser.add_argument("game", help="the program as ./play builds it")
    parser.add_argument("--render-svg", required=True, help="the render-svg tool of a build with the tests")
    parser.add_argument("--pictures", required=True, help="the game's pictures (assets/pictures)")
    parser.add_argument("--failures", default=tempfile.gettempdir(), help="where a failure keeps its evidence")
    args = parser.parse_args(argv[1:])
    game = os.path.abspath(args.game)
    if not os.access(game, os.X_OK):
        print("FAILED: there is no game at %s; ./test builds it (the configuration of ./play)" % game)
        return 1
    if not os.access(args.render_svg, os.X_OK):
        print("FAILED: there is no render-svg at %s" % args.render_svg)
        return 1
    work = tempfile.mkdtemp(prefix="quorvane-real-window-")
    pictures = Pictures(os.path.abspath(args.render_svg), os.path.abspath(args.pictures), work)
    for name, (layers, _) in SCENES.items():
        pictures.start(name, GAME_CLIENT, layers)
    pictures.start("main menu", MENU_CLIENT, MENU_BACKGROUND[0])
    pictures.start("arrival scene", SCREEN_TWIPS, [("MansionNightPicture", ARRIVAL_PICTURE)])
    pictures.start("house map", MAP_CLIENT, HOUSE_MAP[0])
    run = Run(game, pictures, work)
    try:
        return run.run(os.path.abspath(args.failures))
    finally:
        pictures.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))

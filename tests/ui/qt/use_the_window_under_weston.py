#!/usr/bin/python3
"""use_the_window_under_weston.py WIDMARK: the window on native Wayland.

Runs Debian's compositor weston with its X11 backend on the private X server
of tests/support/with-accessibility-bus (weston's headless backend has no
seat: no key or pointer would reach a client), and the calculator in it
natively (QT_QPA_PLATFORM=wayland), as a user of a Wayland desktop meets it:
the window shows at its designed size, keys typed through weston's seat reach
the boxes, Enter on 計算する opens the verdict box, the box's maximize
button (Qt draws the title bar itself on Wayland) maximizes it and its
restore button restores it with the program and its inputs alive, its
minimize button leaves it in sight, and 閉じる ends the program with
status 0. What the program holds is read over the accessibility bus,
where the compositor shows it is read from weston's scene graph. Exits 77
(skipped) where weston, xdotool or Qt's Wayland plugin are missing.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from atspi_tree import application, descendants, pyatspi
from processes_of_a_run import Processes

# The window's client area as designed (twips at 15 a pixel, 96 dpi).
DESIGNED = (9615 // 15, 11010 // 15)
# The compositor's output, inside the X server's screen with room beside it,
# where the pointer can leave and enter it.
OUTPUT = (1024, 900)
# The title bar and border that Qt's Wayland plugin draws round a window
# (its "bradient" decoration): the buttons are 18 pixels square, 5 apart,
# the last 8 from the right edge, centred in the title bar.
TITLE_BAR, BORDER = 30, 3
MAXIMIZE_FROM_RIGHT, MINIMIZE_FROM_RIGHT = 8 + 18 + 5 + 9, 8 + 2 * (18 + 5) + 9
TITLE = "Widmark法算定計算"
APP_ID = "jp.widmark.calculator"
CLOSE_BUTTON = (8040 + 1335 // 2, 495 // 2)  # 閉じる's middle, in twips
DEADLINE = time.monotonic() + 150  # well inside the CTest timeout


class Failure(Exception):
    pass


def skip(why):
    print(f"skipped: {why}", file=sys.stderr)
    sys.exit(77)


def wait_for(what, find, seconds=10):
    end = min(time.monotonic() + seconds, DEADLINE)
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() >= end:
            raise Failure(f"{what} did not happen within {seconds} s")
        time.sleep(0.1)


class View:
    """A top-level window as weston's scene graph places it, frame included."""

    def __init__(self, title, left, top, right, bottom):
        self.title, self.left, self.top, self.right, self.bottom = title, left, top, right, bottom

    @property
    def size(self):
        return (self.right - self.left, self.bottom - self.top)

    @property
    def content(self):
        """The window's own area, inside Qt's title bar and border: (left, top, width, height)."""
        return (self.left + BORDER, self.top + TITLE_BAR, self.size[0] - 2 * BORDER,
                self.size[1] - TITLE_BAR - BORDER)

    def __repr__(self):
        return f"{self.title!r} at ({self.left}, {self.top}) -> ({self.right}, {self.bottom})"


TOPLEVEL = re.compile(
    r"role xdg_toplevel, PID (\d+), surface ID \d+, top-level window '(.*)' of (\S+), "
    r"0x[0-9a-f]+\):\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class Weston:
    """The compositor on the X server, with its scene graph and pointer."""

    def __init__(self, processes, work, env):
        self.env = dict(env, XDG_RUNTIME_DIR=work)
        socket = f"wayland-widmark-{os.getpid()}"
        self.env["WAYLAND_DISPLAY"] = socket
        config = os.path.join(work, "weston.ini")
        with open(config, "w") as ini:
            # No fade when a window closes, which would keep the keys from
            # the window under it for 0.75 s; no panel, no lock, no idling,
            # no keyboard on the screen over the windows.
            ini.write("[core]\nidle-time=0\n"
                      "[shell]\nclose-animation=none\nstartup-animation=none\n"
                      "focus-animation=none\nanimation=none\npanel-position=none\nlocking=false\n"
                      "[input-method]\npath=\n")
        self.log = os.path.join(work, "weston.log")
        self.process = processes.start(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={OUTPUT[0]}",
             f"--height={OUTPUT[1]}", f"--socket={socket}", "--debug", f"--config={config}",
             f"--log={self.log}"], self.env, os.path.join(work, "weston.out"))
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(work, socket)), 20)
        self.window = wait_for("weston's X window", self.x_window, 20)
        self.outside()

    def x_window(self):
        found = subprocess.run(["xdotool", "search", "--class", "Weston Compositor"],
                               env=self.env, capture_output=True, text=True, timeout=10)
        return found.stdout.split()[0] if found.stdout.split() else None

    def views(self, pid):
        """The top-level windows of process `pid` that the compositor shows."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env,
                               capture_output=True, text=True, timeout=10).stdout
        return [View(title, int(left), int(top), int(right), int(bottom))
                for shown_pid, title, app_id, left, top, right, bottom in TOPLEVEL.findall(graph)
                if int(shown_pid) == pid and app_id == APP_ID]

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, timeout=10, check=True)

    def outside(self):
        """The pointer off the compositor's window, so that it enters it anew."""
        self.xdotool("mousemove", str(OUTPUT[0] + 20), str(OUTPUT[1] + 20))

    def point(self, x, y):
        # Weston's pointer follows the X pointer only once it has entered.
        self.outside()
        self.xdotool("mousemove", "--window", self.window, "5", "5")
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.2)

    def move(self, x, y):
        """The pointer on to (x, y), from inside the output."""
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.05)

    def click(self, x, y):
        self.point(x, y)
        self.xdotool("click", "1")

    def keys(self, *names):
        for name in names:
            self.xdotool("key", "--clearmodifiers", name)
            time.sleep(0.05)

    def shot(self, name):
        """With WIDMARK_WESTON_SHOTS=DIR, what the output shows now, as DIR/NAME.png."""
        folder = os.environ.get("WIDMARK_WESTON_SHOTS")
        if not folder:
            return
        scratch = tempfile.mkdtemp(dir=self.env["XDG_RUNTIME_DIR"])
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=scratch, timeout=10,
                       capture_output=True)
        for made in os.listdir(scratch):
            shutil.move(os.path.join(scratch, made), os.path.join(folder, f"{name}.png"))
        os.rmdir(scratch)

    def ended_a_client(self):
        with open(self.log, errors="replace") as log:
            return [line for line in log if "error in client communication" in line]


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class Calculator:
    """The program, and its controls as the accessibility bus gives them."""

    def __init__(self, process):
        self.process = process
        app = wait_for("the calculator on the accessibility bus", lambda: application(process), 20)
        self.app = app
        self.window = wait_for("its window", lambda: next(
            (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_FRAME), None))

    def text_box(self, name):
        return next(a for a in descendants(self.window)
                    if a.getRole() == pyatspi.ROLE_TEXT and a.name == name)

    def result(self):
        return next(a for a in descendants(self.window)
                    if a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith("計算結果"))

    def box(self):
        return next((w for w in descendants(self.app) if w.getRole() == pyatspi.ROLE_ALERT), None)

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the calculator ended with status {self.process.returncode}")


# What the boxes are given, typed through the compositor's keyboard.
TYPED = [("飲酒日本酒の量（ＣＣ）", "400"), ("飲酒ビールの量（ＣＣ）", "500"), ("体重（Ｋｇ）", "60")]


def use_the_window(weston, process):
    """Everything a user does, in order; raises Failure at the first fault."""
    def shown_or_ended():
        if process.poll() is not None:
            raise Failure(f"the calculator ended with status {process.returncode}")
        return next((v for v in weston.views(process.pid) if v.title == TITLE), None)

    window = wait_for("the window", shown_or_ended, 30)
    if window.content[2:] != DESIGNED:
        raise Failure(f"the window shows {window.content[2:]}, not its designed {DESIGNED}: "
                      f"{window}")
    calculator = Calculator(process)

    # The first box has the focus: its text replaced, then the next two.
    weston.point(window.content[0] + 10, window.content[1] + window.content[3] - 10)
    weston.keys("ctrl+a", *"400", "Tab", *"500", "Tab", *"60")
    for name, typed in TYPED:
        wait_for(f"{typed} in {name}", lambda: text_of(calculator.text_box(name)) == typed)

    # On to 計算する (after the hours and the three factors) and Enter.
    weston.keys(*["Tab"] * 5, "Return")
    box = wait_for("the verdict box", lambda: next(
        (v for v in weston.views(process.pid) if v.title != TITLE), None))
    wait_for("the verdict box on the accessibility bus", calculator.box)
    result = text_of(calculator.result())
    if not re.fullmatch(r"\d+\.\d+", result):
        raise Failure(f"the result reads {result!r} after 計算する")
    natural = box.size

    # Maximized by its title bar's button: the box fills the output, and
    # the program lives on through the repaints that follow.
    weston.shot("box")
    weston.click(box.right - MAXIMIZE_FROM_RIGHT, box.top + TITLE_BAR // 2)
    time.sleep(1)
    weston.shot("maximize-pressed")
    # The pointer over where the box was, and its OK button, which repaints it.
    left, top, width, height = box.content
    weston.point(left + width // 2, top + height // 2)
    for x, y in ((left + width * i // 10, top + height * j // 10) for j in (3, 6, 9)
                 for i in range(1, 10)):
        weston.move(x, y)
    time.sleep(1)
    if weston.ended_a_client():
        raise Failure(f"weston ended the calculator: {weston.ended_a_client()}")
    calculator.alive()
    maximized = wait_for("the maximized box", lambda: next(
        (v for v in weston.views(process.pid) if v.title == box.title and v.size == OUTPUT),
        None) or calculator.alive())
    weston.shot("maximized")

    # Restored by the same button, at the box's own size.
    weston.click(maximized.right - MAXIMIZE_FROM_RIGHT, maximized.top + TITLE_BAR // 2)
    box = wait_for("the restored box", lambda: next(
        (v for v in weston.views(process.pid) if v.title == box.title and v.size == natural),
        None) or calculator.alive())

    # Minimized by its title bar, the box is back at once over the window it
    # holds, which would be left in sight taking no input.
    weston.click(box.right - MINIMIZE_FROM_RIGHT, box.top + TITLE_BAR // 2)
    time.sleep(1)
    weston.shot("minimize-pressed")
    wait_for("the box back on the screen", lambda: {v.title for v in weston.views(process.pid)} ==
             {TITLE, box.title} or calculator.alive())

    # OK has the focus: Enter closes the box.
    weston.point(OUTPUT[0] - 10, OUTPUT[1] - 10)
    weston.keys("Return")
    wait_for("the box to close", lambda: not calculator.box() and all(
        v.title == TITLE for v in weston.views(process.pid)))
    calculator.alive()
    for name, typed in TYPED:
        if text_of(calculator.text_box(name)) != typed:
            raise Failure(f"{name} reads {text_of(calculator.text_box(name))!r}, not {typed!r}")
    if text_of(calculator.result()) != result:
        raise Failure(f"the result reads {text_of(calculator.result())!r}, not {result!r}")

    # 閉じる, pressed with the pointer, ends the program with status 0.
    window = wait_for("the window back on the screen", lambda: next(
        (v for v in weston.views(process.pid) if v.title == TITLE), None))
    weston.click(window.content[0] + CLOSE_BUTTON[0] // 15, window.content[1] + CLOSE_BUTTON[1] // 15)
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("閉じる did not end the program within 10 s")
    if status != 0:
        raise Failure(f"閉じる ended the program with status {status}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: use_the_window_under_weston.py WIDMARK")
    for tool in ("weston", "weston-debug", "xdotool"):
        if shutil.which(tool) is None:
            skip(f"no {tool}")
    if "DISPLAY" not in os.environ or "XDG_RUNTIME_DIR" not in os.environ:
        sys.exit("run me under tests/support/with-accessibility-bus")

    # Everything of this run lies under the private runtime directory, which
    # with-accessibility-bus removes afterwards: sockets, settings, logs.
    work = tempfile.mkdtemp(prefix="weston-", dir=os.environ["XDG_RUNTIME_DIR"])
    os.chmod(work, 0o700)
    processes = Processes()
    output = os.path.join(work, "widmark.out")
    problems = []
    weston = None
    try:
        weston = Weston(processes, work, os.environ)
        env = dict(weston.env, QT_QPA_PLATFORM="wayland", HOME=work)
        # In the sanitizer build: Qt's Wayland plugin, Mesa's EGL, libwayland
        # and xkbcommon leave what they allocated at the program's end, and
        # the leak report would make 閉じる's status 1. Every allocation it
        # lists is theirs; the program's own leaks are sought on Qt's
        # offscreen platform, where its memory errors are sought here too.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        for name in ("DISPLAY", "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_DECORATION",
                     "QT_WAYLAND_SHELL_INTEGRATION"):
            env.pop(name, None)
        process = processes.start([sys.argv[1]], env, output)
        try:
            use_the_window(weston, process)
        except Failure:
            with open(output, errors="replace") as out:
                if 'Could not find the Qt platform plugin "wayland"' in out.read():
                    skip("no Wayland platform plugin of Qt (qt6-wayland)")
            raise
    except (Failure, subprocess.SubprocessError, StopIteration) as failure:
        problems.append(str(failure) or type(failure).__name__)
    finally:
        processes.end_all()

    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        for name, path in (("widmark", output), ("weston", weston.log if weston else None)):
            if path and os.path.exists(path):
                with open(path, errors="replace") as out:
                    tail = out.read()[-2000:]
                if tail:
                    print(f"\nOutput of {name}:\n{tail}")
        sys.exit(1)
    print("under weston: designed size, keys reach the boxes, the box maximized, restored, "
          "still in sight when minimized; 閉じる ends with status 0")


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    main()

#!/usr/bin/python3
"""hear_the_window_with_orca.py WIDMARK LOCALE_DIR: the window as Orca speaks it.

Runs the screen reader Orca against the calculator as a blind user would meet
it: openbox as the window manager, speech through a speech-dispatcher of its
own whose audio goes nowhere, a Japanese locale (made with localedef under
LOCALE_DIR where the machine has none). Tabs once round the whole window,
then presses Enter on 計算する, and checks from the speech lines of Orca's
debug log that every box's whole value and the notes beside the factor boxes
are spoken, that the verdict box opens and is read, and that the result,
reviewed (Orca's flat review, from the focus on to the result, then the
object under review), is spoken with its unit. On failure it prints all that
Orca said. Run it under tests/support/with-accessibility-bus.
Exits 77 (skipped) where Orca or what it needs is missing.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from processes_of_a_run import Processes

# The focus order of the window, with each box's initial text.
STOPS = [
    ("Text1", "200"), ("Text2", "300"), ("Text3", "70"), ("Text4", "1"), ("Text5", "0.7947"),
    ("Text6", "0.96"), ("Text7", "0.19"), ("Command1", "計算する"), ("Command2", "入力数値抹消"),
    ("Text8", "0"), ("Text9", "0"), ("Text10", "15"), ("Text11", "5"), ("Text12", "0"),
    ("Command3", "印刷する"), ("Command4", "使用目的"), ("Command5", "お尋ね"),
    ("Command7", "判決例"), ("Command8", "閉じる"), ("Command9", "飲酒に懲りない人へ・地獄への警告"),
    ("Command10", "酒量と影響・某自動車メーカーより"), ("Command11", "既定値　　　の説明"),
    ("Text13", "2000"),
]

# The notes beside the factor boxes, which their descriptions carry.
NOTES = {
    "Text5": "0.7947以下の数値を使用すべきでしょう。",
    "Text6": "被検査者に最も有利な数値は0.96です。",
    "Text7": "被検査者に最も有利な数値は0.19です。",
    "Text13": "法医学者により見解が異なる1900～2300",
}

# The verdict box for the initial inputs: its title and its closing sentence.
VERDICT = ("有罪です", "可罰的酒気帯び運転成立です。")
# Orca's words for the roles, in Japanese.
ROLE_TEXT, ROLE_BUTTON, ROLE_LABEL = "テキスト", "プッシュボタン", "ラベル"
# The result's name, with its unit.
RESULT, UNIT = "計算結果", "ミリグラム"
DEADLINE = time.monotonic() + 200  # well inside the CTest timeout

# Orca refuses to start while another Orca of the same user runs, and its
# process name would make others refuse in turn: tests running side by side
# (and anyone's own Orca) must not meet, so this one goes by its own name.
ORCA_ALONE = r"""
import ctypes, sys, types
path = sys.argv[1]
orca_command = types.ModuleType("orca_command")
with open(path) as source:
    exec(compile(source.read(), path, "exec"), orca_command.__dict__)
orca_command.otherOrcas = lambda: []
orca_command.setProcessName = lambda name: ctypes.CDLL(None).prctl(15, b"orca-under-test")
# Line-buffered, so that the log says at once what was spoken.
orca_command.open = lambda name, mode: open(name, mode, buffering=1)
sys.argv = [path] + sys.argv[2:]
sys.exit(orca_command.main())
"""


class Failure(Exception):
    pass


def skip(why):
    print(f"skipped: {why}", file=sys.stderr)
    sys.exit(77)


def wait_for(what, find, seconds):
    end = min(time.monotonic() + seconds, DEADLINE)
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"{what} did not happen within {seconds} s")


def has_japanese_locale():
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return any(name.lower().replace("-", "") == "ja_jp.utf8" for name in listed)


def japanese_locale(locale_dir, env):
    """Sets LOCPATH in env to a ja_JP.UTF-8 made with localedef, unless the machine has one."""
    if has_japanese_locale():
        return
    target = os.path.join(locale_dir, "ja_JP.UTF-8")
    if not os.path.isfile(os.path.join(target, "LC_CTYPE")):
        os.makedirs(locale_dir, exist_ok=True)
        # Made aside and renamed, so that runs side by side never see half of it.
        scratch = tempfile.mkdtemp(dir=locale_dir)
        made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                               os.path.join(scratch, "ja_JP.UTF-8")],
                              capture_output=True, text=True, timeout=120)
        if made.returncode not in (0, 1) or not os.path.isfile(
                os.path.join(scratch, "ja_JP.UTF-8", "LC_CTYPE")):
            raise Failure(f"localedef failed: {made.stderr}")
        try:
            os.rename(os.path.join(scratch, "ja_JP.UTF-8"), target)
        except OSError:
            pass  # another run made it first
        shutil.rmtree(scratch, ignore_errors=True)
    env["LOCPATH"] = locale_dir


class SpeechLog:
    """The speech lines of Orca's debug log, read as they come."""

    START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
    # After the text: its voice, or the voices of its parts.
    VOICE = re.compile(r"'(?: voice=\S+)? ?(?:\{[^{}]*\}|\[\{[^\[\]]*\}\])$")

    def __init__(self, path):
        self.path = path
        self.said = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().split("\n")
        except FileNotFoundError:
            return self.said
        # An unfinished last line (no line break yet) is left for the next read.
        said, current = [], None
        for line in lines:
            # A text with line breaks goes on over lines indented by 18 blanks.
            if current is not None and line.startswith(" " * 18):
                current.append(line[18:])
                continue
            if current is not None:
                said.append(self.VOICE.sub("", "\n".join(current)))
                current = None
            match = self.START.match(line)
            if match:
                current = [match.group(1)]
        self.said = said
        return said

    def hear(self, action, done=bool, quiet=0.8, seconds=10):
        """Runs `action` and returns what Orca says to it, as settle() waits for it."""
        return self.settle(done, quiet, seconds, before=len(self.read()), action=action)

    def settle(self, done=bool, quiet=0.8, seconds=10, before=None, action=None):
        """Waits until what Orca says anew satisfies `done`, then until it has said nothing for
        `quiet` s; returns what it said anew."""
        if before is None:
            before = len(self.read())
        if action:
            action()
        end = min(time.monotonic() + seconds, DEADLINE)
        count, since = before, time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.read())
            if now != count:
                count, since = now, time.monotonic()
            elif done(self.said[before:]) and time.monotonic() - since >= quiet:
                break
        return self.said[before:]


def numbers_in(text):
    # Orca ends an utterance with a full stop: "200." is the number 200.
    return re.findall(r"(?<![\d.])\d+(?:\.\d+)?(?!\.?\d)", text)


def blankless(text):
    return re.sub(r"[\s\u3000]", "", text)


def check_box(name, value, heard):
    """Focus on a box speaks its whole value (and its note), and no cut-off number anywhere."""
    spoken = " / ".join(heard)
    # Orca first speaks what the focus change selected, then the box: its
    # name and role, its value, its description.
    named = next((i for i, line in enumerate(heard) if ROLE_TEXT in line), None)
    if named is None:
        return [f"{name}: no text box is announced: {spoken!r}"]
    problems = []
    announced = heard[named:]
    if not any(value in numbers_in(line) for line in announced):
        problems.append(f"{name}: its value {value!r} is not spoken with it: {spoken!r}")
    allowed = {value} | set(numbers_in(NOTES.get(name, "")))
    others = [n for line in heard for n in numbers_in(line) if n not in allowed]
    if others:
        problems.append(f"{name}: {others} spoken, not its value {value!r}: {spoken!r}")
    if name in NOTES and blankless(NOTES[name]) not in blankless("".join(announced)):
        problems.append(f"{name}: the note {NOTES[name]!r} is not spoken: {spoken!r}")
    return problems


def check_button(name, caption, heard):
    spoken = blankless("".join(heard))
    if blankless(caption) + ROLE_BUTTON not in spoken:
        return [f"{name}: {caption} {ROLE_BUTTON} is not spoken: {heard}"]
    return []


def check_stop(name, value, heard):
    return (check_box if name.startswith("Text") else check_button)(name, value, heard)


def announced(name, value):
    """Whether what was heard holds the announcement of the stop, which Orca makes last."""
    if name.startswith("Text"):
        return lambda heard: any(ROLE_TEXT in line for line in heard)
    return lambda heard: blankless(value) + ROLE_BUTTON in blankless("".join(heard))


def verdict_read(heard):
    spoken = blankless("".join(heard))
    return bool(re.search(r"\d+\.\d+となりました。", spoken)) and all(
        blankless(part) in spoken for part in VERDICT)


def key(name, env):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=env, timeout=10, check=True)


def review_the_result(speech, env, walk, value):
    """With the focus on 計算する, on the result's row: Orca's flat review goes item by item
    (KP_6) on to the result, and says what the object under review is (Insert+KP_5). Its
    unit must be spoken: the result's own text is the number alone."""
    for _ in range(5):
        heard = speech.hear(lambda: key("KP_Right", env), seconds=4)
        walk.append(("KP_6: the next item under review", heard))
        if any(value in numbers_in(line) for line in heard):
            break
    else:
        return [f"flat review did not come to the result {value}"]
    heard = speech.hear(lambda: key("Insert+KP_5", env),
                        lambda heard: ROLE_LABEL in "".join(heard), seconds=4)
    walk.append(("Insert+KP_5: the object under review", heard))
    spoken = blankless("".join(heard))
    if RESULT not in spoken or UNIT not in spoken:
        return [f"the result under review is not spoken with its unit {UNIT}: {heard}"]
    return []


def walk_the_window(app, orca, speech, env, walk):
    """Tabs once round the window and presses 計算する with Enter; returns what went wrong."""
    heard = speech.settle(announced(*STOPS[0]), seconds=30)
    walk.append(("start", heard))
    problems = []
    if not any("Widmark法算定計算" in line for line in heard):
        problems.append(f"the window's title is not spoken at start: {heard}")
    problems += check_stop(*STOPS[0], heard)
    for name, value in STOPS[1:] + STOPS[:1]:
        if app.poll() is not None or orca.poll() is not None:
            raise Failure("the calculator or Orca ended during the walk")
        key("Tab", env)
        heard = speech.settle(announced(name, value))
        walk.append((f"Tab to {name}", heard))
        problems += check_stop(name, value, heard)

    # On to 計算する and Enter on it, as a keyboard user presses it.
    for name, value in STOPS[1:STOPS.index(("Command1", "計算する")) + 1]:
        key("Tab", env)
        walk.append((f"Tab to {name}", speech.settle(announced(name, value))))
    key("Return", env)
    heard = speech.settle(verdict_read)
    walk.append(("Enter on 計算する", heard))
    if not verdict_read(heard):
        problems.append(f"Enter on 計算する: the verdict box is not read: {heard}")
        return problems
    value = re.search(r"(\d+\.\d+)となりました。", blankless("".join(heard))).group(1)
    # Its OK has the focus: Enter closes it, and the focus is back on 計算する.
    key("Return", env)
    heard = speech.settle(announced("Command1", "計算する"))
    walk.append(("Enter on OK", heard))
    problems += [f"after the verdict box: {problem}"
                 for problem in check_button("Command1", "計算する", heard)]
    problems += review_the_result(speech, env, walk, value)
    if app.poll() is not None:
        problems.append("the calculator ended")
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: hear_the_window_with_orca.py WIDMARK LOCALE_DIR")
    widmark, locale_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    for tool in ("orca", "speech-dispatcher", "openbox", "xdotool", "xprop", "localedef"):
        if shutil.which(tool) is None:
            skip(f"no {tool}")
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        skip("no espeak-ng module of speech-dispatcher")
    if "DISPLAY" not in os.environ or "XDG_RUNTIME_DIR" not in os.environ:
        sys.exit("run me under tests/support/with-accessibility-bus")

    # Everything of this run lies under the private runtime directory, which
    # with-accessibility-bus removes afterwards: home, settings, sockets, logs.
    work = tempfile.mkdtemp(prefix="orca-", dir=os.environ["XDG_RUNTIME_DIR"])
    home = os.path.join(work, "home")
    speechd_config = os.path.join(work, "speechd")
    for folder in (home, os.path.join(speechd_config, "modules"),
                   os.path.join(work, "speechd-log"), os.path.join(work, "orca-prefs")):
        os.makedirs(folder, exist_ok=True)
    socket = os.path.join(work, "speechd.sock")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="ja_JP.UTF-8", LANGUAGE="ja",
               SPEECHD_ADDRESS=f"unix_socket:{socket}")
    env.pop("LC_ALL", None)
    orca_log = os.path.join(work, "orca-debug.log")
    speech = SpeechLog(orca_log)
    processes = Processes()
    outputs = {name: os.path.join(work, f"{name}.out")
               for name in ("speech-dispatcher", "openbox", "orca", "widmark")}
    walk, problems = [], []
    try:
        japanese_locale(locale_dir, env)

        # Speech is synthesised as usual but played to libao's null device:
        # a test machine has no sound, and with the default Pulse output
        # speech-dispatcher stalls and the screen reader with it.
        with open(os.path.join(home, ".libao"), "w") as ao:
            ao.write("default_driver=null\n")
        with open(os.path.join(speechd_config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "ja"\n')
        open(os.path.join(speechd_config, "modules", "espeak-ng.conf"), "w").close()
        processes.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                         "--communication-method", "unix_socket", "--socket-path", socket,
                         "--config-dir", speechd_config,
                         "--log-dir", os.path.join(work, "speechd-log")],
                        env, outputs["speech-dispatcher"])
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), 20)

        # A window manager: without one the focus is lost when a box closes.
        processes.start(["openbox", "--sm-disable"], env, outputs["openbox"])
        wait_for("openbox", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True, timeout=10).stdout, 20)

        orca = processes.start([sys.executable, "-c", ORCA_ALONE, shutil.which("orca"),
                                "--user-prefs", os.path.join(work, "orca-prefs"),
                                "--debug-file", orca_log], env, outputs["orca"])
        wait_for("Orca to speak", speech.read, 30)
        speech.settle()

        app = processes.start([widmark], env, outputs["widmark"])
        problems += walk_the_window(app, orca, speech, env, walk)
        # An event that the label's interfaces do not back never reaches the bus.
        with open(outputs["widmark"], errors="replace") as output:
            if "no ValueInterface" in output.read():
                problems.append("Qt dropped a value-change event that has no value interface")
    except (Failure, subprocess.SubprocessError) as failure:
        problems.append(str(failure))
    finally:
        processes.end_all()

    print("What Orca said:")
    for stop, heard in walk:
        print(f"  [{stop}]")
        for line in heard:
            print("    " + line.replace("\n", "\n    "))
    if problems:
        print("\nFAIL:\n  " + "\n  ".join(problems))
        for name in ("orca", "widmark"):
            with open(outputs[name], errors="replace") as output:
                tail = output.read()[-2000:]
            if tail:
                print(f"\nOutput of {name}:\n{tail}")
        sys.exit(1)
    print("Orca spoke every box's whole value, the notes beside the factors, the verdict and "
          "the result's unit")


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    main()

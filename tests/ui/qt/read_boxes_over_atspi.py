#!/usr/bin/python3
"""read_boxes_over_atspi.py WIDMARK: the text boxes as a screen reader reads them.

Starts the calculator with a listener for its events on the accessibility
bus, as a screen reader has, and checks over the bus that every text box
reports one text-attribute run over its whole text at every offset (a screen
reader joins the runs to decide how much of the value to speak), that the
boxes explained by the caption beside them carry it as their description,
and that the result is described by its number and unit after 計算する.
Fails where Qt drops an event for want of an interface to back it. Run it
under tests/support/with-accessibility-bus. Exits 77 (skipped) without the
Python bindings of the accessibility bus.
"""

import os
import subprocess
import sys
import tempfile
import time

from atspi_tree import application, descendants, press, pyatspi, wait_for

# The captions beside the boxes, as read aloud, by the box's name.
DESCRIPTIONS = {
    "エタノールの比重": "0.7947以下の数値を使用すべきでしょう。",
    "アルコール体内分布係数": "被検査者に最も有利な数値は0.96です。",
    "体内アルコール減少率": "被検査者に最も有利な数値は0.19です。",
    "血中量の呼気量への換算率": "法医学者により見解が異なる 1900～2300",
}

# What Qt's bridge says where it drops an event that the object's interfaces
# cannot back. (Qt's own message box label sends text events that its
# accessible has no text interface for; that is Qt's, and not looked for.)
DROPPED = ("no ValueInterface", "does not implement")


def check_box(box, problems):
    text = box.queryText()
    value = text.getText(0, -1)
    if not value:
        problems.append(f"{box.name}: no text over the bus")
    for offset in range(text.characterCount):
        for how, run in (("getAttributeRun", lambda: text.getAttributeRun(offset, False)),
                         ("getAttributes", lambda: text.getAttributes(offset))):
            _, start, end = run()
            if not start <= offset < end:
                problems.append(f"{box.name} {value!r}: {how}({offset}) is ({start}-{end})")
    want = DESCRIPTIONS.get(box.name, "")
    if box.description != want:
        problems.append(f"{box.name}: described by {box.description!r}, not {want!r}")


def main():
    # The bridge hands events on only while someone listens for them.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:", "window:", "focus:")
    log = tempfile.TemporaryFile(mode="w+")
    env = dict(os.environ, QT_LOGGING_RULES="qt.accessibility.atspi*=true")
    process = subprocess.Popen([sys.argv[1]], env=env, stderr=log)
    problems = []
    try:
        app = wait_for("the calculator", lambda: application(process))
        window = wait_for("its window", lambda: next(
            (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_FRAME), None))
        boxes = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_TEXT]
        if len(boxes) != 13:
            sys.exit(f"FAIL: {len(boxes)} text boxes over the bus, not 13")
        for box in boxes:
            check_box(box, problems)
        described = {box.name for box in boxes if box.description}
        if described != set(DESCRIPTIONS):
            problems.append(f"described boxes: {sorted(described)}")

        result = next((a for a in descendants(window)
                       if a.getRole() == pyatspi.ROLE_LABEL and a.name == "計算結果（ミリグラム）"),
                      None)
        calculate = next((a for a in descendants(window)
                          if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "計算する"), None)
        if result is None or calculate is None:
            sys.exit("FAIL: no result label or no 計算する button")
        if result.description != "0ミリグラム":
            problems.append(f"a fresh result is described by {result.description!r}")
        press(calculate)
        box = wait_for("the verdict box", lambda: next(
            (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_ALERT), None))
        value = result.queryText().getText(0, -1)
        if result.description != value + "ミリグラム":
            problems.append(f"the result {value!r} is described by {result.description!r}")
        ok = next((a for a in descendants(box) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
        press(ok)
        wait_for("the verdict box to close", lambda: not any(
            w.getRole() == pyatspi.ROLE_ALERT for w in descendants(app)))
        # A box typed into, so that the boxes' own events go out too.
        boxes[0].queryEditableText().insertText(0, "1", 1)
        time.sleep(0.5)
        if process.poll() is not None:
            problems.append("the calculator ended")
    finally:
        process.kill()
        process.wait()
    log.seek(0)
    output = log.read()
    if os.environ.get("WIDMARK_SHOW_OUTPUT"):
        print(output[-3000:])
    dropped = [line for line in output.splitlines()
               if any(sign in line for sign in DROPPED)]
    problems += [f"Qt dropped an event: {line.strip()}" for line in dropped]
    if problems:
        sys.exit("FAIL:\n  " + "\n  ".join(problems))
    print("13 boxes: one attribute run over the whole text, descriptions, result with its unit")


if __name__ == "__main__":
    main()

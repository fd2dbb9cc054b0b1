#!/usr/bin/python3
"""read_result_over_atspi.py WIDMARK: what a screen reader hears of a calculation.

Starts the calculator, finds it on the accessibility bus as a screen reader
would, presses 計算する, reads the result label while the verdict box is open
and checks that the box names the same value and is modal, presses the box's
OK and reads the result again; then opens the print dialog, which must be
modal too, and cancels it. Run it under tests/support/with-accessibility-bus.
Exits 77 (skipped) without the Python bindings of the accessibility bus.
"""

import re
import subprocess
import sys

from atspi_tree import application, descendants, named, press, pyatspi, wait_for


def states(accessible):
    return [pyatspi.stateToString(state) for state in accessible.getState().getStates()]


def modal(accessible):
    return accessible.getState().contains(pyatspi.STATE_MODAL)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def main():
    process = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for("the calculator", lambda: application(process))
        window = wait_for("its window", lambda: next(
            (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_FRAME), None))
        result = named(window, pyatspi.ROLE_LABEL, "計算結果（ミリグラム）")
        if result is None:
            sys.exit("FAIL: no label named 計算結果（ミリグラム）")
        if text_of(result) != "0":
            sys.exit(f"FAIL: a fresh result reads {text_of(result)!r}, not '0'")
        calculate = named(window, pyatspi.ROLE_PUSH_BUTTON, "計算する")
        if calculate is None:
            sys.exit("FAIL: no button named 計算する")

        press(calculate)
        box = wait_for("the verdict box", lambda: next(
            (w for w in descendants(app)
             if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)), None))
        value = text_of(result)
        if not re.fullmatch(r"\d+(\.\d+)?", value) or value == "0":
            sys.exit(f"FAIL: the result reads {value!r} after a calculation")
        said = [a.name for a in descendants(box)]
        if not any(value in line for line in said):
            sys.exit(f"FAIL: the verdict box does not name {value}: {said}")
        if not modal(box):
            sys.exit(f"FAIL: the verdict box is not modal: {states(box)}")
        if modal(window):
            sys.exit("FAIL: the window is modal")

        ok = named(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
        if ok is None:
            sys.exit("FAIL: the verdict box has no OK button")
        press(ok)
        wait_for("the verdict box to close", lambda: not any(
            w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) for w in descendants(app)))
        if text_of(result) != value:
            sys.exit(f"FAIL: after OK the result reads {text_of(result)!r}, not {value!r}")
        if process.poll() is not None:
            sys.exit("FAIL: the calculator ended")

        print_button = named(window, pyatspi.ROLE_PUSH_BUTTON, "印刷する")
        if print_button is None:
            sys.exit("FAIL: no button named 印刷する")
        press(print_button)
        dialog = wait_for("the print dialog", lambda: next(
            (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_DIALOG), None))
        if not modal(dialog):
            sys.exit(f"FAIL: the print dialog is not modal: {states(dialog)}")
        cancel = named(dialog, pyatspi.ROLE_PUSH_BUTTON, "キャンセル")
        if cancel is None:
            sys.exit("FAIL: the print dialog has no キャンセル button")
        press(cancel)
        wait_for("the print dialog to close", lambda: not any(
            w.getRole() == pyatspi.ROLE_DIALOG for w in descendants(app)))
        print(f"Label24 read {value} over the accessibility bus; the box and the print dialog "
              "are modal")
    finally:
        process.kill()
        process.wait()


if __name__ == "__main__":
    main()

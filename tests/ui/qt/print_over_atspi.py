#!/usr/bin/python3
"""print_over_atspi.py WIDMARK: prints as a screen reader user and as a keyboard user do.

Starts the calculator with a home folder of its own (no printer is reachable
under ctest, so the print dialog offers a PDF file there), puts the focus
and the text cursor into the first box over the accessibility bus and
presses 印刷する there, as a screen reader's press does, then prints again
by Tab and Space. Each print dialog is answered over the bus. After each
print the keyboard focus must be on 印刷する, and the window on the two pages
must be the same: a box's cursor or focus frame on the first, the next
button's focus frame on the second, would tell them apart where the window
is active again by the time the page is drawn (as when the dialog waits for
a printer's scheduler; into a PDF file it seldom is, and form1_print_test
draws the window with its marks on the screen). openbox manages the windows,
as a desktop would: it gives the window its activation back when the dialog
closes. Run it under tests/support/with-accessibility-bus.
Exits 77 (skipped) without the Python bindings of the accessibility bus or
without openbox, xprop, xdotool or pdftoppm.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_tree import application, descendants, named, press, pyatspi, wait_for

OFFERED = "Widmark法算定計算.pdf"


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def window_on_page(pdf, folder):
    """The window's part of the first page, as rows of grey bytes: inside the
    frame that the page draws round it, the first ink from the top."""
    stem = os.path.join(folder, "page")
    subprocess.run(["pdftoppm", "-r", "72", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf,
                    stem], check=True)
    with open(stem + ".pgm", "rb") as image:
        data = image.read()
    fields, at = [], 0
    while len(fields) < 4:  # P5, width, height, maximum
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    dark = lambda x, y: pixels[y * width + x] < 160
    for y in range(height):
        for x in range(width):
            if not dark(x, y):
                continue
            right, bottom = x, y
            while right + 1 < width and dark(right + 1, y):
                right += 1
            while bottom + 1 < height and dark(x, bottom + 1):
                bottom += 1
            return [pixels[row * width + x:row * width + right + 1] for row in range(y, bottom + 1)]
    return []


def print_once(app, home, pressing, folder):
    pdf = os.path.join(home, OFFERED)
    if os.path.exists(pdf):
        os.remove(pdf)
    pressing()
    dialog = wait_for("the print dialog", lambda: next(
        (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_DIALOG), None))
    button = wait_for("its print button", lambda: next(
        (b for b in descendants(dialog) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON
         and b.name.replace("&", "").startswith(("印刷", "Print"))), None))
    press(button)
    wait_for("the page", lambda: os.path.exists(pdf) and open(pdf, "rb").read().rstrip()
             .endswith(b"%%EOF"))
    return window_on_page(pdf, folder)


def main():
    for tool in ("openbox", "xprop", "xdotool", "pdftoppm"):
        if shutil.which(tool) is None:
            print(f"skipped: no {tool}", file=sys.stderr)
            sys.exit(77)
    home = tempfile.mkdtemp()
    folder = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    process = None
    try:
        wait_for("openbox", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True, timeout=10).stdout)
        process = subprocess.Popen([sys.argv[1]], env=env)
        app = wait_for("the calculator", lambda: application(process))
        window = wait_for("its window", lambda: next(
            (w for w in descendants(app) if w.getRole() == pyatspi.ROLE_FRAME), None))
        print_button = named(window, pyatspi.ROLE_PUSH_BUTTON, "印刷する")
        sake = named(window, pyatspi.ROLE_TEXT, "飲酒日本酒の量（ＣＣ）")
        if print_button is None or sake is None:
            sys.exit("FAIL: no button 印刷する or no box for the sake")

        # The focus and the cursor in the first box; 印刷する pressed over the bus.
        sake.queryComponent().grabFocus()
        wait_for("the focus in the first box", lambda: focused(sake))
        by_screen_reader = print_once(app, home, lambda: press(print_button), folder)
        wait_for("the focus on 印刷する after a print pressed over the bus",
                 lambda: focused(print_button))

        # Tab onto 印刷する from the box before it, and Space.
        def tab_and_space():
            sake.queryComponent().grabFocus()
            wait_for("the focus in the first box", lambda: focused(sake))
            for _ in range(30):
                if focused(print_button):
                    break
                subprocess.run(["xdotool", "key", "Tab"], check=True, env=env)
                time.sleep(0.1)
            if not focused(print_button):
                sys.exit("FAIL: Tab never reached 印刷する")
            subprocess.run(["xdotool", "key", "space"], check=True, env=env)

        by_keyboard = print_once(app, home, tab_and_space, folder)
        wait_for("the focus on 印刷する after a print by Tab and Space",
                 lambda: focused(print_button))

        if not by_screen_reader or len(by_screen_reader[0]) < 250:
            sys.exit("FAIL: no window at the top of the page")
        if by_screen_reader != by_keyboard:
            differing = sum(a != b for row_a, row_b in zip(by_screen_reader, by_keyboard)
                            for a, b in zip(row_a, row_b))
            sys.exit(f"FAIL: the window differs between the two pages in {differing} pixels: "
                     "a cursor or a focus frame is printed")
        if process.poll() is not None:
            sys.exit("FAIL: the calculator ended")
        print("two prints over the bus and by Tab and Space: the same window, the focus on 印刷する")
    finally:
        for started in (process, manager):
            if started is not None:
                started.kill()
                started.wait()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

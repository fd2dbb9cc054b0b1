"""What the checks over the accessibility bus share: finding the calculator
and its controls there as a screen reader does, and pressing a button.

Importing it exits 77 (skipped) without the Python bindings of the bus.
"""

import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("skipped: no pyatspi", file=sys.stderr)
    sys.exit(77)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            # An object went away while it was being read (a box closing):
            # the tree is changing, so look again.
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear within {seconds} s")


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def named(root, role, name):
    """The first accessible below root of that role and name, or None."""
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)

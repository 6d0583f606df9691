#!/usr/bin/python3
"""What a screen reader gets from the running program over AT-SPI: the roles
and values of its controls, the row cell by cell, and, for each action done
with real input (xdotool), what it would speak: each notification shown,
once. Usage: screen_reader.py PROGRAM (started here, once the listener is
registered)."""
import atexit
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
spoken = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def pump(until=lambda: False, seconds=5.0):
    """Runs the event loop until the condition holds or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        context.iteration(False)
        time.sleep(0.005)
    return until()


def on_showing(event):
    if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        spoken.append(event.source.name)


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
pump(lambda: pyatspi.Registry.getDesktop(0) is not None, 10)  # the registry knows the listener
program = subprocess.Popen([sys.argv[1]])
pid = program.pid
atexit.register(program.kill)
app = None
pump(lambda: (globals().__setitem__("app", find_application()) or app is not None and app.childCount > 0), 30)
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)
frame = app[0]
check(frame.getRole() == pyatspi.ROLE_FRAME, "the window is a frame (%s)" % frame.getRoleName())
check(frame.name == "plompwissel analyse", "the frame is named by its title")

by_name = {}
for node in descendants(frame):
    by_name.setdefault((node.getRoleName(), node.name), node)
radios = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_RADIO_BUTTON]
check(sorted(r.name for r in radios) == ["analyse", "probeer", "replay"], "the mode buttons are radio buttons")
check([r.name for r in radios if r.getState().contains(pyatspi.STATE_CHECKED)] == ["probeer"],
      "probeer is the checked one")
spins = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_SPIN_BUTTON]
check(len(spins) == 1, "the frog count is one spin button")
value = spins[0].queryValue()
check((value.currentValue, value.minimumValue, value.maximumValue) == (3, 1, 10),
      "its value is 3 within 1..10 (%s, %s, %s)" % (value.currentValue, value.minimumValue, value.maximumValue))
boards = [node for node in descendants(frame) if node.name == "bord"]
check(len(boards) == 1 and boards[0].description == "X X X leeg Y Y Y",
      "the board reads cell by cell (%r)" % (boards[0].description if boards else None))

# Real input: the window's place on the screen, then pointer and keys.
window = subprocess.run(["xdotool", "search", "--pid", str(pid), "--name", "^plompwissel analyse$"],
                        capture_output=True, text=True).stdout.split()[0]
geometry = dict(line.split("=") for line in subprocess.run(
    ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout.split())
left, top = int(geometry["X"]), int(geometry["Y"])


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(left + x), str(top + y), "click", "1"], check=True)


def cell(a):
    subprocess.run(["xdotool", "mousemove", str(left + 24 + 20 * a - 10), str(top + 119)], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def act(what, action, expected):
    """Does the action and waits for exactly the expected notifications."""
    pump(seconds=0.2)
    spoken.clear()
    action()
    pump(lambda: len(spoken) >= len(expected), 5)
    pump(seconds=0.3)  # anything more, such as a second copy, arrives now
    check(spoken == expected, "%s: spoken %s" % (what, spoken))


probeer, analyse, replay, go = (171, 60), (248, 60), (328, 60), (405, 175)
act("a move by mouse", lambda: (cell(3), time.sleep(0.1), click(24 + 50, 119)), ["sprong 1"])
act("terug", lambda: click(*go), ["beginstand bereikt"])
act("terug with nothing to take back", lambda: click(*go), [])
# The action button has the focus since it was clicked: its new caption is
# said as the mode changes under it.
act("go", lambda: (click(*analyse), time.sleep(0.1), click(*go)), ["go", "oplossing in 15 zetten"])
act("go again", lambda: click(*go), ["geen oplossing"])
act("go once more", lambda: click(*go), ["oplossing in 15 zetten"])
act("a replay step", lambda: (click(*replay), time.sleep(0.1), click(*go)), ["step", "sprong 1"])
act("clear", lambda: click(405, 60), [])
check(boards[0].description == "X X X leeg Y Y Y", "the board reads the start again")

# The keyboard alone: focus the board, walk the cursor, play.
click(*probeer)
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
board_focused = lambda: boards[0].getState().contains(pyatspi.STATE_FOCUSED)
for _ in range(4):  # Tab on, as a user does until the board is heard
    if board_focused():
        break
    keys("Tab")
    pump(board_focused, 1.0)
check(board_focused(), "Tab reaches the board")
act("the cursor right", lambda: keys("Right"), ["cel 1: X, kan niet verder"])
act("the cursor right twice", lambda: keys("Right", "Right"), ["cel 2: X, kan springen", "cel 3: X, kan schuiven"])
# The move values in the cursor's report, and a tip, which takes the cursor to its frog.
act("Alt+W shows the values", lambda: keys("alt+w"), ["zetwaarden aan"])
act("the cursor left, on a dead end", lambda: keys("Left"), ["cel 2: X, kan springen, doodlopend"])
act("Alt+I gives a tip", lambda: keys("alt+i"), ["tip: cel 3", "cel 3: X, kan schuiven, naar een oplossing"])
act("Alt+W hides the values", lambda: keys("alt+w"), ["zetwaarden uit"])
act("space plays the frog", lambda: keys("space"), ["sprong 1"])
check(boards[0].description == "X X leeg X Y Y Y", "the board reads the move (%r)" % boards[0].description)

# The value set over the bus does what the arrows do.
value.currentValue = 5
pump(lambda: boards[0].description == "X X X X X leeg Y Y Y Y Y", 5)
check(boards[0].description == "X X X X X leeg Y Y Y Y Y", "setting the value to 5 makes the row of 5")
check(value.currentValue == 5, "and the value reads 5")

# Back from the board to the action button, whose caption a shortcut changes.
act("shift+Tab to the action button", lambda: keys("shift+Tab"), [])
check(by_name.get(("push button", "terug")) is not None and
      by_name[("push button", "terug")].getState().contains(pyatspi.STATE_FOCUSED), "the action button has the focus")
act("Alt+A under the focus", lambda: keys("alt+a"), ["go"])
act("Alt+P under the focus", lambda: keys("alt+p"), ["terug"])

# A tip from the action button takes the focus to the board, its cursor on
# the tip's frog, and Space plays it; at N = 1, played to the goal so, the
# record's place says it is solved.
value.currentValue = 1
pump(lambda: boards[0].description == "X leeg Y", 5)
act("Alt+I from the action button", lambda: keys("alt+i"), ["tip: cel 1", "cel 1: X, kan schuiven"])
check(board_focused(), "the tip takes the focus to the board")
act("space plays the tip", lambda: keys("space"), ["sprong 1"])
act("a tip, and space", lambda: keys("alt+i", "space"), ["tip: cel 3", "cel 3: Y, kan springen", "sprong 2"])
act("the last tip, and space", lambda: keys("alt+i", "space"),
    ["tip: cel 2", "cel 2: X, kan schuiven", "sprong 3", "opgelost in 3 zetten, het minste"])

if failures:
    print("screen reader: %d checks failed" % len(failures))
    sys.exit(1)
print("screen reader: every check passed")

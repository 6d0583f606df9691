#!/usr/bin/python3
"""What a screen reader gets from the running program over AT-SPI: the roles
and values of its controls, the row cell by cell, and, for each action done
with real input (xdotool), what it would speak: each notification shown,
once. Usage: screen_reader.py PROGRAM [CATALOGUE.mo] (started here, once the
listener is registered). With a compiled catalogue the program is expected in
its language (the environment asks for it): each text the test names in
Dutch, as the program writes it, is read through the catalogue."""
import atexit
import gettext
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
spoken = []
if len(sys.argv) > 2:
    with open(sys.argv[2], "rb") as mo:
        translations = gettext.GNUTranslations(mo)
else:
    translations = gettext.NullTranslations()
_, ngettext, pgettext = translations.gettext, translations.ngettext, translations.pgettext


def row(letters):
    """The row as the board reads it: "XXX_YYY" as "X X X leeg Y Y Y"."""
    return " ".join(_("leeg") if letter == "_" else letter for letter in letters)


def report(a, frog, move, value=None):
    """What a cell says: its frog's move ("kan schuiven"), and where it leads while the values are shown."""
    said = _("cel %d: %s, " + move) % (a, frog)
    return said + _(", " + value) if value else said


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
check(frame.name == _("plompwissel analyse"), "the frame is named by its title")

by_name = {}
for node in descendants(frame):
    by_name.setdefault((node.getRoleName(), node.name), node)
radios = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_RADIO_BUTTON]
check(sorted(r.name for r in radios) == sorted(_(m) for m in ["analyse", "probeer", "replay"]), "the mode buttons are radio buttons")
check([r.name for r in radios if r.getState().contains(pyatspi.STATE_CHECKED)] == [_("probeer")],
      "probeer is the checked one")
spins = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_SPIN_BUTTON]
check(len(spins) == 1, "the frog count is one spin button")
value = spins[0].queryValue()
check((value.currentValue, value.minimumValue, value.maximumValue) == (3, 1, 10),
      "its value is 3 within 1..10 (%s, %s, %s)" % (value.currentValue, value.minimumValue, value.maximumValue))
boards = [node for node in descendants(frame) if node.name == _("bord")]
check(len(boards) == 1 and boards[0].description == row("XXX_YYY"),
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
act("a move by mouse", lambda: (cell(3), time.sleep(0.1), click(24 + 50, 119)), [pgettext("na een zet", "sprong %d") % 1])
act("terug", lambda: click(*go), [_("beginstand bereikt")])
act("terug with nothing to take back", lambda: click(*go), [])
# The action button has the focus since it was clicked: its new caption is
# said as the mode changes under it.
solution = ngettext("oplossing in %d zetten", "oplossing in %d zetten", 15) % 15
act("go", lambda: (click(*analyse), time.sleep(0.1), click(*go)), [_("go"), solution])
act("go again", lambda: click(*go), [_("geen oplossing")])
act("go once more", lambda: click(*go), [solution])
act("a replay step", lambda: (click(*replay), time.sleep(0.1), click(*go)), [_("step"), pgettext("na een zet", "sprong %d") % 1])
act("clear", lambda: click(405, 60), [])
check(boards[0].description == row("XXX_YYY"), "the board reads the start again")

# The keyboard alone: focus the board, walk the cursor, play.
click(*probeer)
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
board_focused = lambda: boards[0].getState().contains(pyatspi.STATE_FOCUSED)
for attempt in range(4):  # Tab on, as a user does until the board is heard
    if board_focused():
        break
    keys("Tab")
    pump(board_focused, 1.0)
check(board_focused(), "Tab reaches the board")
act("the cursor right", lambda: keys("Right"), [report(1, "X", "kan niet verder")])
act("the cursor right twice", lambda: keys("Right", "Right"), [report(2, "X", "kan springen"), report(3, "X", "kan schuiven")])
# The move values in the cursor's report, and a tip, which takes the cursor to its frog.
act("Alt+W shows the values", lambda: keys("alt+w"), [_("zetwaarden aan")])
act("the cursor left, on a dead end", lambda: keys("Left"), [report(2, "X", "kan springen", "doodlopend")])
act("Alt+I gives a tip", lambda: keys("alt+i"), [_("tip: cel %d") % 3, report(3, "X", "kan schuiven", "naar een oplossing")])
act("Alt+W hides the values", lambda: keys("alt+w"), [_("zetwaarden uit")])
act("space plays the frog", lambda: keys("space"), [pgettext("na een zet", "sprong %d") % 1])
check(boards[0].description == row("XX_XYYY"), "the board reads the move (%r)" % boards[0].description)

# The value set over the bus does what the arrows do.
value.currentValue = 5
pump(lambda: boards[0].description == row("XXXXX_YYYYY"), 5)
check(boards[0].description == row("XXXXX_YYYYY"), "setting the value to 5 makes the row of 5")
check(value.currentValue == 5, "and the value reads 5")

# Back from the board to the action button, whose caption a shortcut changes.
act("shift+Tab to the action button", lambda: keys("shift+Tab"), [])
check(by_name.get(("push button", _("terug"))) is not None and
      by_name[("push button", _("terug"))].getState().contains(pyatspi.STATE_FOCUSED), "the action button has the focus")
act("Alt+A under the focus", lambda: keys("alt+a"), [_("go")])
act("Alt+P under the focus", lambda: keys("alt+p"), [_("terug")])

# A tip from the action button takes the focus to the board, its cursor on
# the tip's frog, and Space plays it; at N = 1, played to the goal so, the
# record's place says it is solved.
value.currentValue = 1
pump(lambda: boards[0].description == row("X_Y"), 5)
act("Alt+I from the action button", lambda: keys("alt+i"), [_("tip: cel %d") % 1, report(1, "X", "kan schuiven")])
check(board_focused(), "the tip takes the focus to the board")
act("space plays the tip", lambda: keys("space"), [pgettext("na een zet", "sprong %d") % 1])
act("a tip, and space", lambda: keys("alt+i", "space"), [_("tip: cel %d") % 3, report(3, "Y", "kan springen"), pgettext("na een zet", "sprong %d") % 2])
act("the last tip, and space", lambda: keys("alt+i", "space"),
    [_("tip: cel %d") % 2, report(2, "X", "kan schuiven"), pgettext("na een zet", "sprong %d") % 3,
     ngettext("opgelost in %d zet, het minste", "opgelost in %d zetten, het minste", 3) % 3])

# Unequal counts: a second spin button, for the Y-frogs, beside the first,
# each named by its kind, the second set over the bus as the first is.
spin_buttons = lambda: [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_SPIN_BUTTON]
keys("alt+n")
pump(lambda: len(spin_buttons()) == 2, 5)
named = {node.name: node for node in spin_buttons()}
check(sorted(named) == sorted([_("aantal X-kikkers"), _("aantal Y-kikkers")]),
      "Alt+N gives a spin button for each kind (%s)" % sorted(named))
if len(named) == 2:
    y_value = named[_("aantal Y-kikkers")].queryValue()
    check(y_value.currentValue == 1, "the Y-frogs' number starts at N (%s)" % y_value.currentValue)
    y_value.currentValue = 3
    pump(lambda: boards[0].description == row("X_YYY"), 5)
    check(boards[0].description == row("X_YYY"), "setting it to 3 makes the row of 1 and 3 (%r)" % boards[0].description)
keys("alt+n")
pump(lambda: len(spin_buttons()) == 1, 5)
check(len(spin_buttons()) == 1 and boards[0].description == row("X_Y"), "Alt+N again: one number, N of each kind")

if failures:
    print("screen reader: %d checks failed" % len(failures))
    sys.exit(1)
print("screen reader: every check passed")

#!/usr/bin/python3
"""What Orca, Debian's screen reader, says while a blind player plays the page
in a browser: the page opened in a fresh profile, Orca started before it, the
game played with real input (xdotool) at a person's pace, and for each step
exactly what Orca says, read from its debug log, where it writes every
utterance as "SPEECH OUTPUT" before handing it to a speech server.
In another language (en, fr, de), the page is opened as a link that asks for it (?lang=fr),
and what Orca must say is the Dutch through the catalogue, which the tests'
engine (PLOMP_ENGINE) reads; the document tells its language on the bus.
Usage: orca_hears_the_page.py firefox|chromium PAGE [LANGUAGE]
(orca_hears_the_page.sh gives it its display, buses and window manager)."""
import json
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

browser, page = sys.argv[1], os.path.realpath(sys.argv[2])
language = sys.argv[3] if len(sys.argv) > 3 else "nl"
scratch = tempfile.mkdtemp()
log = os.path.join(scratch, "orca.log")
started = []
failures = []


def tr(*dutch):
    """The Dutch texts as the page's language writes them, found through its
    catalogue by the tests' engine."""
    if language == "nl":
        return list(dutch)
    script = ("require(process.argv[1])().then((e) => console.log(JSON.stringify(JSON.parse(process.argv[2])"
              ".map((t) => e.throughCatalogue(process.argv[3], t)))))")
    out = subprocess.run(["node", "-e", script, os.environ["PLOMP_ENGINE"], json.dumps(dutch), language],
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait(condition, seconds, what):
    """Polls until the condition holds; a test that waits longer has failed."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(0.05)


def utterances():
    """Everything Orca has said so far, one text an utterance."""
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    said = []
    for line in lines:
        match = re.search(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?\s*$", line)
        if match:
            said.append(match.group(1))
    return said


def heard(said, modes=False):
    """What a player hears of the page: not the names of the keys pressed
    (Orca's key echo, which ends in a space), and Orca's own mode only when
    asked for."""
    return [s for s in said if not s.endswith(" ") and (modes or s not in ("Focus mode", "Browse mode"))]


def quiet(seconds=1.0):
    """Waits until Orca has said nothing new for a while: all a step makes it
    say, a second copy of something included, has been said by then."""
    count, since = len(utterances()), time.monotonic()
    while time.monotonic() - since < seconds:
        time.sleep(0.05)
        now = len(utterances())
        if now != count:
            count, since = now, time.monotonic()


def start(command, env=None):
    """A program of the test's, its output kept in the scratch folder."""
    with open(os.path.join(scratch, os.path.basename(command[0]) + ".log"), "w") as output:
        process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, env=env)
    started.append(process)
    return process


def start_orca():
    """Orca, on a terminal of its own (it wants one), once the accessibility
    bus is there. Orca refuses to run beside another Orca of the same user."""
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout.split()
    if others:
        raise RuntimeError("another Orca of this user runs (%s), and Orca runs only once a user" % " ".join(others))
    subprocess.run(["gdbus", "wait", "--session", "--timeout", "30", "org.a11y.Bus"], check=True)
    os.makedirs(os.path.join(os.environ["XDG_DATA_HOME"], "orca"), exist_ok=True)
    shutil.copy(os.path.join(os.path.dirname(__file__), "..", "..", "support", "orca-customizations.py"),
                os.path.join(os.environ["XDG_DATA_HOME"], "orca"))
    terminal, orca_side = pty.openpty()
    started.append(subprocess.Popen(["orca", "--debug-file=" + log], stdin=orca_side, stdout=orca_side, stderr=orca_side))
    os.close(orca_side)
    # What Orca writes to its terminal goes nowhere.
    threading.Thread(target=lambda: drain(terminal), daemon=True).start()
    wait(lambda: os.path.exists(log) and "Startup complete" in open(log, errors="replace").read(), 60, "Orca's start")


def drain(fd):
    try:
        while os.read(fd, 4096):
            pass
    except OSError:
        pass


def finish():
    for process in reversed(started):
        process.terminate()
    for process in reversed(started):
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if os.environ.get("PLOMP_ORCA_LOG"):  # to read Orca's reasons by hand
        subprocess.run(["cp", log, os.environ["PLOMP_ORCA_LOG"]], check=False)
    shutil.rmtree(scratch, ignore_errors=True)


def open_browser():
    """The browser with the page and nothing else, in a profile of the test's
    own (../browsers says how) and with a home of its own: what it would
    write there (a certificate store, a downloads folder, crash reports)
    stays in the scratch folder."""
    profile = os.path.join(scratch, "profile")
    address = "file://" + page + ("" if language == "nl" else "?lang=" + language)
    browsers = os.path.join(os.path.dirname(__file__), "..", "browsers")
    home = os.path.join(scratch, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home, MOZ_CRASHREPORTER_DISABLE="1")
    if browser == "firefox":
        os.makedirs(profile)
        shutil.copy(os.path.join(browsers, "user.js"), profile)
        # The page as the first window's one tab: with --new-window Firefox
        # would open its start window beside it.
        start(["firefox-esr", "--no-remote", "--profile", profile, address], env)
    else:
        os.makedirs(os.path.join(profile, "Default"))
        # Its translation prompt would be read out too.
        with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
            f.write('{"translate":{"enabled":false}}')
        with open(os.path.join(browsers, "chromium.flags")) as f:
            flags = [line.strip() for line in f if line.startswith("--")]
        flags += ["--user-data-dir=" + profile, "--force-renderer-accessibility", "--disable-gpu"]
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        start(["chromium", *flags, address], env)


def find_window():
    """The browser's window with the page, once it is there. A search fails
    now and then while a starting browser makes and drops windows of its
    own; the next one finds it."""
    found = []
    def search():
        found[:] = subprocess.run(["xdotool", "search", "--name", "^plompwissel analyse"],
                                  capture_output=True, text=True).stdout.split()
        return found
    wait(search, 60, "the browser's window")
    return found[0]


def find_board():
    """The board as the accessibility bus has it: the page's object named "bord: ..."."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        found = pyatspi.findDescendant(app, lambda node: node is not None and (node.name or "").startswith(board_name + ": "))
        if found is not None:
            return found
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def click_cell(a, cells=7):
    """Onto cell a of the board (of 7 cells: 3 frogs a kind) and a click
    there, pressed and let go at once."""
    extents = find_board().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + int((a - 0.5) * extents.width / cells)
    y = extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def find(name, role):
    """The page's object of that name and role on the bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        found = app and pyatspi.findDescendant(app, lambda node: node is not None and node.name == name and node.getRole() == role)
        if found:
            return found
    return None


def click_button(name, where=0.5):
    """A click on the page's push button of that name, in the middle, or as
    far down it as where says: a spin button's upper arrow at 0.25."""
    found = find(name, pyatspi.ROLE_PUSH_BUTTON) or find(name, pyatspi.ROLE_SPIN_BUTTON)
    if found is None:
        raise RuntimeError("no push button %r on the bus" % name)
    extents = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + int(extents.height * where)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def step(what, action, expected, besides=(), modes=False, any_order=False):
    """Does what a person does and checks what Orca says to it: exactly the
    texts expected, in order (any_order: in either order), with none said
    twice; besides: what Orca may say around them of its own (where the
    focus went, in its own words, which differ between the browsers)."""
    before = len(utterances())
    action()
    try:
        wait(lambda: len(heard(utterances()[before:], modes)) >= len(expected), 20, "no speech")
    except TimeoutError:
        pass
    quiet()
    said = utterances()[before:]
    for text in said:
        print("    said: %r" % text)
    got = [text for text in heard(said, modes) if text not in besides]
    check(sorted(got) == sorted(expected) if any_order else got == expected,
          "%s: %s (expected %s)" % (what, got, expected))


board_name, empty = tr("bord", "leeg")
start_row = "X X X %s Y Y Y" % empty


def language_told(document):
    """Where the document tells its language: its locale (the Document
    interface), its own attributes, and its text's attributes (which the
    browsers write as language:en)."""
    told = {}
    locale = document.queryDocument().getLocale()
    if locale:
        told["locale"] = locale.split("-")[0].split("_")[0]
    for where, attributes in [("attributes", document.getAttributes())]:
        for attribute in attributes:
            if attribute.startswith("language:"):
                told[where] = attribute.split(":", 1)[1]
    try:
        text = document.queryText()
        for attribute in (text.getDefaultAttributes() or "").split(";"):
            if attribute.strip().startswith("language:"):
                told["text"] = attribute.split(":", 1)[1].strip()
        run = text.getAttributeRun(0, False)[0] if text.characterCount > 0 else []
        for attribute in run:
            if attribute.startswith("language:"):
                told["text run"] = attribute.split(":", 1)[1]
    except NotImplementedError:
        pass
    print("    the document's language: %r" % told)
    return told


def translated():
    """The page in another language than Dutch: what Orca says."""
    moved, solved, back, cell1, values, clear, go = tr("sprong 1", "oplossing in 15 zetten", "terug",
                                                       "cel 1: X, kan niet verder", "zetwaarden aan", "clear", "go")
    for what, action, expected, *options in [
        ("a click on the X beside the empty cell", lambda: click_cell(3), [moved]),
        ("Alt+A with the focus on the number", "alt+a", []),
        ("Tab to clear", "Tab", [clear + " push button.", clear + " (Alt+C)"]),
        ("Tab to go", "Tab", [go + " push button."]),
        ("Space on go", "space", [solved]),
        ("Alt+P under the focus", "alt+p", [back]),
        ("Alt+C", "alt+c", []),
        ("Tab to the board", "Tab", ["%s: %s." % (board_name, start_row), "List with 7 items."]),
        ("Right on the board", "Right", [cell1 + "."]),
        ("Alt+W shows the values", "alt+w", [values]),
    ]:
        step(what, (lambda: keys(action)) if isinstance(action, str) else action, expected, **(options[0] if options else {}))


try:
    start_orca()
    open_browser()
    window = find_window()
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    # The page starts with the focus on the number, once its game runs.
    wait(lambda: any("spin button" in s for s in utterances()), 60, "the page's start")
    quiet()
    wait(lambda: find_board() is not None, 30, "the board on the bus")
    board = find_board()
    check((board.getRole(), board.name, board.childCount) == (pyatspi.ROLE_LIST_BOX, "%s: %s" % (board_name, start_row), 7),
          "the board is the list \"%s: %s\" of 7 cells (%s %r of %d)"
          % (board_name, start_row, board.getRoleName(), board.name, board.childCount))
    # The document's language on the bus, from which a screen reader takes its voice.
    document = board
    while document is not None and document.getRole() != pyatspi.ROLE_DOCUMENT_WEB:
        document = document.parent
    told = language_told(document) if document is not None else {}
    check(bool(told) and all(value == language for value in told.values()),
          "the document says its language is %s: %r" % (language, told))
    if language != "nl":
        translated()
    else:
        hide_and_show = lambda: (subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True),
                                 subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True))
        # What a player does (keys to press, or an action), what Orca says to it.
        for what, action, expected, *options in [
            ("a click on the X beside the empty cell", lambda: click_cell(3), ["sprong 1"]),
            ("Alt+A with the focus on the number", "alt+a", []),
            ("Tab to clear", "Tab", ["clear push button.", "clear (Alt+C)"]),
            ("Tab to go", "Tab", ["go push button."]),
            ("Space on go", "space", ["oplossing in 15 zetten"]),
            ("Alt+P under the focus", "alt+p", ["terug"]),
            ("Alt+A under the focus", "alt+a", ["go"]),
            ("Alt+A once more", "alt+a", ["go"]),
            ("Alt+P", "alt+p", ["terug"]),
            ("Alt+C", "alt+c", []),
            ("Tab to the board", "Tab", ["bord: X X X leeg Y Y Y.", "List with 7 items."]),
            ("Right on the board", "Right", ["cel 1: X, kan niet verder."]),
            ("Right again", "Right", ["cel 2: X, kan springen."]),
            ("and again", "Right", ["cel 3: X, kan schuiven."]),
            ("Space plays the frog", "space", ["sprong 1"]),
            ("Left", "Left", ["cel 2: X, kan schuiven."]),
            # In the help Orca reads in browse mode; back on the board, in
            # focus mode again, nothing said before is said again.
            ("the help opens", "F1", ["plompwissel: hulp dialog", "Sluiten push button.", "Browse mode"], {"modes": True}),
            ("Escape closes the help", "Escape", ["cel 2: X, kan schuiven.", "Focus mode"],
             {"modes": True, "besides": ["bord: X X leeg X Y Y Y List with 7 items", "leaving main content."]}),
            # Orca's own key for browse mode and back: the board plays in both as a list does.
            ("Orca+A: browse mode", "Insert+a", ["Browse mode"], {"modes": True}),
            ("Orca+A: focus mode", "Insert+a", ["Focus mode"], {"modes": True}),
            ("Left in focus mode", "Left", ["cel 1: X, kan springen."]),
            ("a quick click", lambda: click_cell(2), ["sprong 2"]),
            # The move values in the cell reports, and a tip.
            ("Alt+C on the board", "alt+c", []),
            ("Alt+W shows the values", "alt+w", ["zetwaarden aan"]),
            ("Right with the values shown", "Right", ["cel 2: X, kan springen, doodlopend."]),
            # The cursor's new cell and the message line come in two events,
            # which Orca may take in either order.
            ("Alt+I: a tip", "alt+i", ["cel 3: X, kan schuiven, naar een oplossing.", "tip: cel 3"],
             {"any_order": True}),
            ("Alt+L opens the record", "alt+l", ["verloop: nog geen zetten (het minste is 15)"]),
            # The buttons under the form: the switch says its own state.
            ("Tab to the help's button", "Tab", ["leaving main content.", "hulp (F1) push button.", "opens dialog"]),
            ("Tab to the values' switch", "Tab", ["zetwaarden toggle button pressed.", "zetwaarden (Alt+W)"]),
            ("Space on the switch", "space", ["not pressed"]),
            ("Tab to the tip", "Tab", ["tip push button.", "tip (Alt+I)"]),
            # A tip from its button: the board takes the keys, its cursor on the
            # tip's frog, so that Space plays it.
            ("Space on the tip", "space", ["tip: cel 3", "cel 3: X, kan schuiven."],
             {"any_order": True, "besides": ["main content plompwissel analyse", "entering main content.",
                                             "bord: X X X leeg Y Y Y List with 7 items", "bord: X X X leeg Y Y Y.",
                                             "List with 7 items."]}),
            ("Space plays the tip", "space", ["sprong 1"]),
            ("Tab from the board to the help's button", "Tab", ["leaving main content.", "hulp (F1) push button.", "opens dialog"]),
            ("Tab to the values' switch again", "Tab", ["zetwaarden toggle button not pressed.", "zetwaarden (Alt+W)"]),
            ("Tab to the tip again", "Tab", ["tip push button.", "tip (Alt+I)"]),
            ("Tab to the record's button", "Tab", ["verloop expanded push button.", "verloop (Alt+L)"]),
            # Last: the X server has no window manager, and Firefox now and then
            # comes back from it with the focus on the page itself.
            ("the window hidden and shown again", hide_and_show, [],
             {"besides": ["verloop expanded push button.", "verloop (Alt+L)"]}),
            # The record of a solved game, heard as it opens.
            ("Alt+A: the analyse mode", "alt+a", []),
            ("a click on go solves it", lambda: click_button("go"), ["oplossing in 15 zetten"],
             {"besides": ["go push button.", "main content plompwissel analyse", "entering main content."]}),
            # Firefox has Orca say the record's button's new state too.
            ("Alt+L closes the record", "alt+l", [], {"besides": ["collapsed"]}),
            ("Alt+L opens the solved record", "alt+l",
             ["verloop: Y schuif; X sprong, schuif; Y 2 sprongen, schuif; X 3 sprongen; Y schuif, 2 sprongen; "
              "X schuif, sprong; Y schuif. 6 schuiven en 9 sprongen; opgelost in 15 zetten, het minste"],
             {"besides": ["expanded"]}),
            # Unequal counts: the Y-frogs' number after the first, named and
            # valued as a spin button; a click on its upper arrow gives it the
            # keys and steps it; with the counts equal again it is gone.
            ("Alt+N: unequal counts", "alt+n", []),
            ("Shift+Tab from go to clear", "shift+Tab", ["clear push button.", "clear (Alt+C)"]),
            ("Shift+Tab to the Y-frogs' number", "shift+Tab", ["aantal Y-kikkers 3 spin button."]),
            ("Up on it", "Up", ["4"]),
            ("Shift+Tab to the X-frogs' number", "shift+Tab", ["aantal X-kikkers 3 spin button."]),
            ("a click on the Y-frogs' upper arrow", lambda: click_button("aantal Y-kikkers", 0.25), ["5"],
             {"besides": ["aantal Y-kikkers 4 spin button.", "aantal Y-kikkers 5 spin button."]}),
            ("Alt+N on it: equal counts, the keys on the one number", "alt+n", ["aantal kikkers/soort 3 spin button."]),
            ("Tab from the number to clear", "Tab", ["clear push button.", "clear (Alt+C)"]),
        ]:
            step(what, (lambda: keys(action)) if isinstance(action, str) else action, expected, **(options[0] if options else {}))
except Exception:
    # What Orca and the browser said, for a run that stopped half-way.
    print("--- what Orca said last:\n" + "\n".join("    %r" % text for text in utterances()[-20:]))
    for name in ("firefox-esr.log", "chromium.log"):
        path = os.path.join(scratch, name)
        if os.path.exists(path):
            print("--- the end of %s:\n%s" % (name, "".join(open(path, errors="replace").readlines()[-30:])))
    raise
finally:
    finish()

if failures:
    print("Orca on the page in %s, %s: %d checks failed" % (browser, language, len(failures)))
    sys.exit(1)
print("Orca on the page in %s, %s: every check passed" % (browser, language))

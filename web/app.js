// The page's front end. The rules, the layout, the board's pixels and the
// meaning of every key are the game layer's (C++, compiled to WebAssembly):
// this module names the browser's events in the game's input vocabulary,
// carries out the drawing primitives the game answers with, and shows the
// rest of its answer, as the desktop window does.

const $ = (id) => document.getElementById(id);
const formElement = $("Form1");
const board = $("PaintBox1");
const help = $("help");

performance.mark("module-start");
const engine = await Plomp();
performance.mark("engine-ready");
// Starting the engine and starting the game are two tasks, so that a slow
// phone can answer a touch between them.
await new Promise((resolve) => setTimeout(resolve));
await boardCanvas.ready;
const { Command, Key } = engine;
// In the language the page shows (language.js).
const form = engine.form(pageLanguage);
const controls = engine.controls(pageLanguage);
const game = new engine.Game(pageLanguage);

// --- Drawing -------------------------------------------------------------------

const paint = (primitives) => boardCanvas.paint(primitives);

// The whole board afresh: at a new pixel density, zoom or arrangement, or
// in a new look.
function repaint() {
    boardCanvas.fit();
    paint(game.paintBoard());
    showFocusMarks();
    offerToTurn();
}

// --- What the game changed -------------------------------------------------------

const modeButtons = form.modeButtons.map($);
const apply = {
    Width: (c) => boardCanvas.fit(c.value),
    Text: (c) => {
        $(c.control).textContent = c.text;
        if (c.control === "msgLabel") turnHint.hidden = true; // the game speaks again
    },
    Checked: (c) => { for (const b of modeButtons) b.setAttribute("aria-checked", String(b.id === c.control)); },
    Value: (c) => { $(c.control).setAttribute("aria-valuenow", String(c.value)); },
    Spoken: (c) => {
        board.setAttribute("aria-label", game.boardLabel());
        showCells(game.cellReports());
    },
    // The list's active cell is the cursor's. It is selected before it is
    // made active, so that a screen reader told of the new active cell finds
    // it selected already (Orca in Chromium says "not selected" otherwise);
    // the cell it leaves is unselected only once it is no longer active
    // (Orca in Firefox said "not selected" of it now and then).
    Cursor: (c) => {
        const active = `cell${c.value}`;
        const options = [...board.children];
        for (const option of options) if (option.id === active) option.setAttribute("aria-selected", "true");
        board.setAttribute("aria-activedescendant", active);
        for (const option of options) if (option.id !== active) option.setAttribute("aria-selected", "false");
    },
    Announce: (c) => announce(c.text),
    // The record line; the moves into a dead end in a mark of their own.
    Record: (c) => {
        const line = $(c.control);
        if (c.markTo > c.markFrom) {
            const lost = document.createElement("span");
            lost.className = "lost";
            lost.textContent = c.text.slice(c.markFrom, c.markTo);
            line.replaceChildren(c.text.slice(0, c.markFrom), lost, c.text.slice(c.markTo));
        } else {
            line.textContent = c.text;
        }
        line.hidden = !c.value;
    },
    // A switch under the form; the record's button opens the record line.
    Pressed: (c) => {
        const button = $(c.control);
        button.setAttribute(button.hasAttribute("aria-expanded") ? "aria-expanded" : "aria-pressed", String(c.value !== 0));
    },
    // A tip in the try mode: the board takes the keys, its cursor on the frog.
    Focus: (c) => $(c.control).focus(),
    // The Y-frogs' number beside the first, or gone; the first number and
    // the label name what they count then.
    Unequal: (c) => showUnequal(c.value !== 0),
};

const unequalSwitch = $(form.unequal.switch.name);
const tableNamed = Object.fromEntries(controls.map((c) => [c.name, c]));
function showUnequal(on) {
    formElement.classList.toggle("unequal", on);
    for (const c of form.unequal.controls) {
        const shown = on ? c : tableNamed[c.name];
        if (!shown) continue; // the Y-frogs' own
        if (c.kind === "Label") $(c.name).textContent = shown.caption;
        if (c.kind === "UpDown") $(c.name).setAttribute("aria-label", shown.accessibleName);
    }
    // The keys go to the first number, by its new name, before the second
    // goes: a screen reader says where they went.
    if (!on && document.activeElement?.id === "yUpDown") $("kikkersUpDown").focus();
    for (const id of ["StaticText2", "yUpDown"]) $(id).hidden = !on;
    unequalSwitch.setAttribute("aria-pressed", String(on));
    marksShown = "";
    showFocusMarks();
}

function show(answer) {
    for (const change of answer.changes) apply[change.kind](change);
    paint(answer.paint);
    // Round a board that grew or shrank, and the cursor under it.
    if (answer.changes.some((c) => c.kind === "Width" || c.kind === "Cursor")) showFocusMarks();
    if (answer.changes.some((c) => c.kind === "Width")) offerToTurn();
}

// A phone held upright whose cells have grown too narrow for a finger
// says once, in the message line's place, that turning it gives larger
// ones; the game's next message, or the phone turned, takes it away.
const turnHint = $(form.turnHintName);
let offeredToTurn = false;
function offerToTurn() {
    if (formFit.arrangement !== "Upright") {
        turnHint.hidden = true;
        return;
    }
    const cell = form.cellWidth * boardCanvas.scale * formFit.zoom;
    if (offeredToTurn || cell >= form.narrowestFingerCell - 1e-6) return;
    offeredToTurn = true;
    turnHint.hidden = false;
    announce(turnHint.textContent);
}

// What stands on each cell, one option of the board's list a cell.
function showCells(reports) {
    const options = board.children;
    while (options.length > reports.length) options[options.length - 1].remove();
    while (options.length < reports.length) {
        const option = Object.assign(document.createElement("div"), { id: `cell${options.length + 1}` });
        option.setAttribute("role", "option");
        option.setAttribute("aria-selected", "false");
        board.append(option);
    }
    reports.forEach((report, i) => { if (options[i].textContent !== report) options[i].textContent = report; });
}

// The page's one live region, spoken by a screen reader whatever has the
// focus. What one action says is put in it at the next frame, all of it.
// A screen reader may take the same text, put in twice in a row, for one
// event reported twice and say it once (Orca in Chromium does): every other
// time the text ends in a no-break space, which is not heard. The region is emptied
// when the help opens and when the page is hidden, so that nothing is said
// again when the page comes back.
const announcer = $("announcer");
let toSay = null, saidOdd = false;
function announce(text) {
    if (toSay === null) {
        toSay = [];
        requestAnimationFrame(() => {
            saidOdd = !saidOdd;
            const end = saidOdd ? "\u00a0" : "";
            announcer.replaceChildren(...toSay.map((said) => Object.assign(document.createElement("p"), { textContent: said + end })));
            toSay = null;
        });
    }
    toSay.push(text);
}
function silence() {
    toSay?.splice(0);
    announcer.replaceChildren();
}

// The focus ring and the cursor's bar, where the game layer puts them
// round the board as the page has placed and scaled it: anew when the
// focus moves, the board is drawn afresh, grows or shrinks, or the cursor
// moves, and only when they move, so that the page's tree does not change
// for nothing while a screen reader listens.
const focusRing = $("focusRing"), cursorBar = $("cursorBar");
let marksShown = "";
function showFocusMarks() {
    const at = getComputedStyle(board);
    const arrangement = engine.Arrangement[formFit.arrangement || "Window"];
    const marks = game.focusMarks(arrangement, parseFloat(at.left), parseFloat(at.top), boardCanvas.scale);
    const key = JSON.stringify(marks);
    if (key === marksShown) return;
    marksShown = key;
    for (const [element, kind] of [[focusRing, "band"], [cursorBar, "fill"]]) {
        const mark = marks.find((m) => m.kind === kind);
        element.style.display = mark ? "block" : "none";
        if (!mark) continue;
        Object.assign(element.style, { left: `${mark.left}px`, top: `${mark.top}px`, width: `${mark.right - mark.left}px`,
                                       height: `${mark.bottom - mark.top}px`, borderWidth: `${mark.width}px` });
    }
}

function showFocus() {
    game.setFocused(document.activeElement?.id ?? "");
    showFocusMarks();
}

// --- Input, in the game's words --------------------------------------------------

const held = (event) => ({ shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey, meta: event.metaKey });

// The point in board pixels, whatever the form's zoom.
function boardPoint(event) {
    const r = board.getBoundingClientRect();
    const scale = r.width / boardCanvas.width;
    return [Math.floor((event.clientX - r.left) / scale), Math.floor((event.clientY - r.top) / scale)];
}

board.addEventListener("pointermove", (event) => {
    if (event.pointerType !== "mouse") return; // a finger or a pen plays by taps
    show(game.pointerMove(...boardPoint(event), held(event), event.buttons !== 0));
});
// Every mouse button's press, also one pressed while another is held
// (which a pointer event does not report).
board.addEventListener("mousedown", () => show(game.pointerDown()));
// A finger or a pen plays the cell it came down on when it lifts in that
// cell without having moved more than the game's slop: a finger that moves
// (a swipe, a finger resting and sliding) plays nothing.
let touchDown = null;
board.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse") return;
    event.preventDefault(); // no mouse events made up after the tap
    touchDown = { id: event.pointerId, x: event.clientX, y: event.clientY, at: boardPoint(event) };
});
const movedFar = (event) => Math.hypot(event.clientX - touchDown.x, event.clientY - touchDown.y) > form.tapSlop;
board.addEventListener("pointermove", (event) => {
    if (event.pointerType !== "mouse" && touchDown?.id === event.pointerId && movedFar(event)) touchDown = null;
});
board.addEventListener("pointerup", (event) => {
    if (event.pointerType === "mouse" || touchDown?.id !== event.pointerId) return;
    const { at } = touchDown, still = !movedFar(event);
    touchDown = null;
    if (still && game.cellUnderFinger(...boardPoint(event)) === game.cellUnderFinger(...at)) show(game.tap(...at));
});
board.addEventListener("pointercancel", () => { touchDown = null; });
board.addEventListener("contextmenu", (event) => event.preventDefault());

// A click on a control that does not take the focus leaves it where it was.
const clickFocus = new Set(controls.filter((c) => c.clickFocus).map((c) => c.name));
formElement.addEventListener("mousedown", (event) => {
    if (!clickFocus.has(event.target.id)) event.preventDefault();
});

for (const control of controls) {
    if (control.command === Command.None || control.name === "kikkersUpDown") continue;
    $(control.name).addEventListener("click", () => show(game.perform(control.command)));
}

// The buttons beside the help's leave the focus where it was, as the mode
// buttons do, so that the board keeps its cursor; Tab reaches them.
for (const control of [...form.teaching, form.unequal.switch]) {
    const button = $(control.name);
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", () => show(game.perform(control.command)));
}

// The number's arrows, as a spin box's (the game's ArrowRepeat): the mouse
// steps at the press, and on while held over the arrow; a finger at the
// lift, or held, after the delay; a finger that moves off, or further than
// a tap, steps nothing more.
const { ArrowBy } = engine;
for (const [id, command] of [["upArrow", Command.MoreFrogs], ["downArrow", Command.FewerFrogs],
                             ["yUpArrow", Command.MoreYFrogs], ["yDownArrow", Command.FewerYFrogs]]) {
    const arrow = $(id);
    const repeat = new engine.ArrowRepeat();
    let timer = null, down = null;
    const wait = (ms) => {
        clearTimeout(timer);
        timer = ms > 0 ? setTimeout(tick, ms) : null;
    };
    const tick = () => {
        const { step, nextMs } = repeat.ticked();
        if (step) show(game.perform(command));
        wait(nextMs);
    };
    const over = (event) => {
        const r = arrow.getBoundingClientRect();
        const inside = event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom;
        return inside && (!down.finger || Math.hypot(event.clientX - down.x, event.clientY - down.y) <= form.tapSlop);
    };
    arrow.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        if (event.isTrusted) arrow.setPointerCapture(event.pointerId); // not for input kept from the start
        down = { x: event.clientX, y: event.clientY, finger: event.pointerType !== "mouse" };
        // The mouse or a finger gives its number the keys, as on a spin box.
        arrow.parentElement.focus({ preventScroll: true });
        const { step, nextMs } = repeat.press(down.finger ? ArrowBy.Finger : ArrowBy.Mouse);
        if (step) show(game.perform(command));
        wait(nextMs);
    });
    arrow.addEventListener("pointermove", (event) => { if (down) repeat.moved(over(event)); });
    arrow.addEventListener("pointerup", (event) => {
        wait(0);
        if (!down) return;
        repeat.moved(over(event));
        down = null;
        if (repeat.release()) show(game.perform(command));
    });
    arrow.addEventListener("pointercancel", () => {
        wait(0);
        down = null;
        repeat.cancel();
    });
    // A click from the keyboard or an assistive technology, not a pointer.
    arrow.addEventListener("click", (event) => { if (event.detail === 0) show(game.perform(command)); });
}
// The wheel over the number or its arrows: a step a notch, up for more.
// A notch is 100 pixels, 3 lines or a page, as the browser counts it.
const wheel = new engine.WheelSteps();
const perNotch = { [WheelEvent.DOM_DELTA_PIXEL]: 100, [WheelEvent.DOM_DELTA_LINE]: 3, [WheelEvent.DOM_DELTA_PAGE]: 1 };
for (const [ids, more, fewer] of [[["kikkersUpDown", "StaticText1"], Command.MoreFrogs, Command.FewerFrogs],
                                  [["yUpDown", "StaticText2"], Command.MoreYFrogs, Command.FewerYFrogs]]) {
    for (const id of ids) {
        $(id).addEventListener("wheel", (event) => {
            event.preventDefault();
            const steps = wheel.turned(Math.round((-event.deltaY / perNotch[event.deltaMode]) * engine.wheelNotch));
            for (let i = 0; i < Math.abs(steps); ++i) show(game.perform(steps > 0 ? more : fewer));
        }, { passive: false });
    }
}

const keys = { ArrowLeft: Key.Left, ArrowRight: Key.Right, ArrowUp: Key.Up, ArrowDown: Key.Down, " ": Key.Space,
               Enter: Key.Enter, Escape: Key.Escape, F1: Key.F1 };

document.addEventListener("keydown", (event) => {
    if (help.open && event.key === "Tab") {
        event.preventDefault();
        return;
    }
    const letter = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3) : "";
    const key = letter ? Key.Letter : keys[event.key];
    if (key === undefined) return;
    const answer = game.key({ key, letter, ...held(event), repeat: event.repeat }, help.open);
    const command = answer.command;
    if (command === Command.None) return;
    event.preventDefault();
    if (command === Command.PressFocused) document.activeElement.click();
    else if (command === Command.Help) openHelp();
    else if (command === Command.CloseHelp) help.close();
    else show(answer); // Quit: a page has no window of its own to close
});
// The help, over the form; closed, the focus is back where it was. While
// it is open, no click reaches the form (the style sees to that) and Tab
// stays in it. The page stays in the accessibility tree all the while: a
// modal dialog, or the page made inert, takes it away and brings it back,
// and a screen reader loses its way in that (Orca in Firefox does not say
// the dialog's title; in Chromium it leaves the board in browse mode once
// the help closes).
let focusBeforeHelp = null;
function openHelp() {
    focusBeforeHelp = document.activeElement;
    silence();
    help.show();
    // The close button has the focus, and the help shows from its title.
    $("helpClose").focus({ preventScroll: true });
    help.scrollTop = 0;
}
help.addEventListener("close", () => focusBeforeHelp?.focus());
$(form.helpName).addEventListener("click", openHelp);
$("helpClose").addEventListener("click", () => help.close());
// A tap or a click beside the help closes it: the form under it takes none.
document.addEventListener("click", (event) => {
    if (help.open && (event.target === document.body || event.target === document.documentElement)) help.close();
});
document.addEventListener("visibilitychange", () => { if (document.hidden) silence(); });
document.addEventListener("focusin", showFocus);
document.addEventListener("focusout", () => requestAnimationFrame(showFocus));

// A media query matches one pixel density: each change asks anew for the next.
function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
        repaint();
        watchDensity();
    }, { once: true });
}
watchDensity();
boardCanvas.onRefit(repaint);
// The board in the look the browser asks for, or in the colours it forces.
const takeLook = ({ dark, more, forced }) => (forced ? game.setSystemLook(forced) : game.setLook(dark, more));
// A new light or dark scheme, contrast or forced colours: the style sheet
// follows by itself.
boardCanvas.onLookChange((look) => {
    takeLook(look);
    repaint();
});

// --- Start -----------------------------------------------------------------------

// The first frame is on the board already, in the look the browser asks
// for; what was pressed meanwhile now reaches the game, in order.
takeLook(boardCanvas.look());
board.setAttribute("aria-label", game.boardLabel());
$(form.startFocus).focus();
for (const event of boardCanvas.takeEarlyInput()) event.target.dispatchEvent(new event.constructor(event.type, event));

// Served over http(s), the page can be installed and then works offline;
// opened from the disk it is one file, and asks for nothing beside it.
if (location.protocol === "https:" || location.protocol === "http:") {
    const href = pageLanguage === "nl" ? "manifest.webmanifest" : `manifest-${pageLanguage}.webmanifest`;
    const manifest = Object.assign(document.createElement("link"), { rel: "manifest", href });
    document.head.append(manifest);
    watchForReleases();
}

// Each load asks the server for the worker; a page left open asks again
// when it comes back into view, and every hour. When a new release's
// worker takes over a page that an older one served, the page offers it,
// and loads it only when the player asks: never in the middle of a game.
function watchForReleases() {
    const workers = navigator.serviceWorker;
    if (!workers) return;
    const servedByAWorker = workers.controller !== null;
    workers.register("sw.js").then((registration) => {
        const ask = () => registration.update().catch(() => {}); // offline: ask again later
        document.addEventListener("visibilitychange", () => { if (!document.hidden) ask(); });
        setInterval(ask, 60 * 60 * 1000);
    });
    workers.addEventListener("controllerchange", () => {
        if (!servedByAWorker) return; // the first visit's worker: the page is its release
        const offer = $(form.newReleaseName);
        if (!offer.hidden) return;
        offer.hidden = false;
        announce(offer.textContent);
    });
    $(form.newReleaseName).addEventListener("click", () => location.reload());
}

// With the tests' build of the engine (never the page's own): all the game
// knows, for the tests to compare with a game of their own.
if (game.inspect) window.plompwissel = { state: () => game.inspect() };
document.documentElement.dataset.ready = "true";

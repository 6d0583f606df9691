// The page's front end. Every rule is the game layer's (C++, compiled to
// WebAssembly): this module forwards the player's input to it and shows the
// update it answers with, as the desktop window does.

const Act = {
    State: 0, PointerMove: 1, PointerDown: 2, ChooseMode: 3, Clear: 4, Action: 5, MoreFrogs: 6,
    FewerFrogs: 7, SetFrogs: 8, CursorLeft: 9, CursorRight: 10, CursorActivate: 11, Undo: 12,
};
const Mode = { Try: 0, Analyse: 1, Replay: 2 };

// The board's pixels, as the desktop draws them.
const kCellWidth = 20;
const kBoardHeight = 30;
const kCellColour = "#fffff0";      // pale yellow, also the surface fill
const kFrameColour = "#c00000";     // dark red frame round the surface
const kHighlightColour = "#ff8000"; // orange frame on a frog that can move
const kLetterFont = "bold 18px 'Liberation Sans'"; // "arial" 20: a 20-pixel cell, ascent 16
const kLetterTop = 5;
const kLetterAscent = 16;
const kLetters = ["_", "X", "Y"];

const $ = (id) => document.getElementById(id);
const form = $("Form1");
const board = $("PaintBox1");
const canvas = board.getContext("2d", { alpha: false });
const modeButtons = [$("playBtn"), $("analyseBtn"), $("replayBtn")];

performance.mark("module-start");
// The letters are drawn on a canvas, which does not wait for a web font.
const fontsReady = document.fonts.load(kLetterFont);
const engine = await Plomp();
performance.mark("engine-ready");
await fontsReady;
const game = engine._plomp_new();
let state;

function act(what, x = 0, y = 0, held = 0) {
    const answer = JSON.parse(engine.UTF8ToString(engine._plomp_act(game, what, x, y, held)));
    state = answer.state;
    show(answer.update);
    return answer;
}

// --- Drawing ---------------------------------------------------------------

function fitBoard() {
    const ratio = window.devicePixelRatio || 1;
    const width = kCellWidth * (2 * state.n + 1);
    board.style.width = `${width}px`;
    board.style.height = `${kBoardHeight}px`;
    board.width = Math.round(width * ratio);
    board.height = Math.round(kBoardHeight * ratio);
    canvas.setTransform(ratio, 0, 0, ratio, 0, 0);
    form.style.setProperty("--board-ring", `${width + 6}px`);
}

function paintBoard() {
    fitBoard();
    const width = kCellWidth * (2 * state.n + 1);
    canvas.fillStyle = kFrameColour;
    canvas.fillRect(0, 0, width, kBoardHeight);
    canvas.fillStyle = kCellColour;
    canvas.fillRect(1, 1, width - 2, kBoardHeight - 2);
    for (let a = 1; a <= 2 * state.n + 1; ++a) drawCell(a);
}

function drawCell(a) {
    canvas.fillStyle = kCellColour;
    // The columns 20a - 1 and 20a between cells stay as the surface fill left them.
    canvas.fillRect(kCellWidth * a - 19, 1, 18, 28);
    const letter = kLetters[state.board[a - 1]] ?? "?";
    canvas.font = kLetterFont;
    canvas.textBaseline = "alphabetic";
    canvas.fillStyle = "#000000";
    const w = Math.round(canvas.measureText(letter).width);
    canvas.fillText(letter, kCellWidth * a - 10 - Math.trunc(w / 2), kLetterTop + kLetterAscent);
}

function drawHighlight(a) {
    // A band two pixels wide along the inside of 20a-18 .. 20a-3 x 3 .. 27.
    const left = kCellWidth * a - 18, top = 3, width = 16, height = 25;
    canvas.fillStyle = kHighlightColour;
    canvas.fillRect(left, top, width, 2);
    canvas.fillRect(left, top + height - 2, width, 2);
    canvas.fillRect(left, top, 2, height);
    canvas.fillRect(left + width - 2, top, 2, height);
}

// --- What the game changed -------------------------------------------------

function show(update) {
    if (update.wholeBoard) paintBoard();
    for (const a of update.cells) drawCell(a);
    if (update.highlight) drawHighlight(update.highlight);
    if (update.wholeBoard || update.cells.length) board.setAttribute("aria-label", `bord: ${state.spoken}`);
    if (update.message !== null) {
        $("msgLabel").textContent = update.message;
        if (update.message) announce(update.message);
    }
    if (update.caption !== null) $("goBtn").textContent = update.caption;
    if (update.mode !== null)
        modeButtons.forEach((button, mode) => button.setAttribute("aria-checked", String(mode === update.mode)));
    if (update.frogsChanged) {
        $("StaticText1").textContent = String(state.n);
        $("kikkersUpDown").setAttribute("aria-valuenow", String(state.n));
    }
    if (update.cursorMoved) {
        showCursor();
        announce(state.cursorReport);
    }
}

// Spoken by a screen reader whatever has the focus; the same text again is
// spoken again.
function announce(text) {
    const announcer = $("announcer");
    announcer.textContent = "";
    requestAnimationFrame(() => { announcer.textContent = text; });
}

function showCursor() {
    const bar = $("cursorBar");
    const visible = document.activeElement === board && state.cursor !== 0;
    bar.style.display = visible ? "block" : "none";
    bar.style.left = `${24 + kCellWidth * (state.cursor - 1) + 4}px`;
}

function showFocus() {
    form.classList.toggle("focus-number", document.activeElement === $("kikkersUpDown"));
    form.classList.toggle("focus-board", document.activeElement === board);
    showCursor();
}

// --- Input -------------------------------------------------------------------

function boardPoint(event) {
    const r = board.getBoundingClientRect();
    return [Math.floor(event.clientX - r.left), Math.floor(event.clientY - r.top)];
}

board.addEventListener("pointermove", (event) => {
    const [x, y] = boardPoint(event);
    const held = event.buttons !== 0 || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey;
    act(Act.PointerMove, x, y, held ? 1 : 0);
});
// Any button; the press acts on the cell of the last accepted move. The
// board takes the focus only from the keyboard, as on the desktop.
board.addEventListener("mousedown", (event) => event.preventDefault());
board.addEventListener("pointerdown", () => act(Act.PointerDown));
board.addEventListener("contextmenu", (event) => event.preventDefault());
board.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const acts = { ArrowLeft: Act.CursorLeft, ArrowRight: Act.CursorRight, " ": Act.CursorActivate, Enter: Act.CursorActivate };
    if (!(event.key in acts)) return;
    event.preventDefault();
    if (!event.repeat || event.key.startsWith("Arrow")) act(acts[event.key]);
});

modeButtons.forEach((button, mode) => {
    button.addEventListener("mousedown", (event) => event.preventDefault()); // never takes the focus
    button.addEventListener("click", () => act(Act.ChooseMode, mode));
});
$("clearBtn").addEventListener("click", () => act(Act.Clear));
$("goBtn").addEventListener("click", () => act(Act.Action));
for (const id of ["clearBtn", "goBtn"]) {
    // Once per key press: a held Enter's repeats are not presses.
    $(id).addEventListener("keydown", (event) => { if (event.key === "Enter" && event.repeat) event.preventDefault(); });
}
for (const [id, what] of [["upArrow", Act.MoreFrogs], ["downArrow", Act.FewerFrogs]]) {
    $(id).addEventListener("mousedown", (event) => event.preventDefault());
    $(id).addEventListener("click", () => act(what));
}
$("kikkersUpDown").addEventListener("keydown", (event) => {
    const acts = { ArrowUp: Act.MoreFrogs, ArrowDown: Act.FewerFrogs, PageUp: Act.MoreFrogs, PageDown: Act.FewerFrogs };
    if (!(event.key in acts)) return;
    event.preventDefault();
    act(acts[event.key]);
});

document.addEventListener("keydown", (event) => {
    if ($("help").open) return;
    const alt = event.altKey && !event.ctrlKey && !event.metaKey;
    const buttons = { KeyP: "playBtn", KeyA: "analyseBtn", KeyR: "replayBtn", KeyC: "clearBtn" };
    if (alt && event.code in buttons) {
        event.preventDefault();
        $(buttons[event.code]).click();
    } else if (event.ctrlKey && !event.altKey && event.code === "KeyZ") {
        event.preventDefault();
        act(Act.Undo);
    } else if (event.key === "F1") {
        event.preventDefault();
        $("help").showModal();
    }
});
document.addEventListener("focusin", showFocus);
document.addEventListener("focusout", () => requestAnimationFrame(showFocus));
matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", paintBoard);

// --- Start -------------------------------------------------------------------

state = act(Act.State).state;
paintBoard();
board.setAttribute("aria-label", `bord: ${state.spoken}`);
performance.mark("board-painted");
$("kikkersUpDown").focus();

// For the tests and the benchmark: the game's state, and the solver's speed.
window.plompwissel = {
    state: () => state,
    benchSolveAll: (n, repetitions) => engine._plomp_bench_solve_all(n, repetitions),
};
document.documentElement.dataset.ready = "true";

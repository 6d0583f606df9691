// Writes the page's form from the game layer when the page is built: its
// controls' markup (name, caption, shortcut, tab order) and the style sheet
// that places them from the layout table, the help, and the board's first
// frame, so that the page stands right before its WebAssembly has started.
//   node layout.mjs plomp.js css|html|help|frame > OUT
import { createRequire } from "node:module";
import { resolve } from "node:path";

const require = createRequire(import.meta.url);
const Plomp = require(resolve(process.argv[2]));
const engine = await Plomp();
const form = engine.form();
const controls = engine.controls();
const px = (n) => `${n}px`;
const named = Object.fromEntries(controls.map((c) => [c.name, c]));
const captioned = (c) => !["UpDown", "PaintBox"].includes(c.kind);

const rules = [`#Form1 { width: ${px(form.width)}; height: ${px(form.height)}; font-size: ${px(form.fontSize)}; }`];
for (const c of controls) {
    // The board's width is the game's, for its N.
    const width = c.kind === "PaintBox" ? "" : ` width: ${px(c.width)};`;
    rules.push(`#${c.name} { left: ${px(c.left)}; top: ${px(c.top)};${width} height: ${px(c.height)};` +
        (captioned(c) ? ` font-size: ${px(c.fontSize)}; font-weight: ${c.bold ? "bold" : "normal"};` : "") +
        " }");
}
// The number's arrows share its rectangle.
const number = named.kikkersUpDown;
for (const id of ["upArrow", "downArrow"]) {
    const a = form[id];
    rules.push(`#${id} { left: ${px(a.left - number.left)}; top: ${px(a.top - number.top)}; width: ${px(a.width)}; height: ${px(a.height)}; }`);
}
// The focus rings: a band round the number with its arrows, and round the board.
const m = form.focusRingMargin;
const ring = (left, top, width, height) =>
    `left: ${px(left - m)}; top: ${px(top - m)}; width: ${px(width + 2 * m)}; height: ${px(height + 2 * m)};`;
const shown = named.StaticText1, board = named.PaintBox1;
rules.push(`#Form1::after { border: ${px(form.focusRingWidth)} solid; }`);
rules.push(`#Form1.focus-number::after { ${ring(shown.left, shown.top, number.left + number.width - shown.left, shown.height)} }`);
rules.push(`#Form1.focus-board::after { ${ring(board.left, board.top, 0, board.height).replace(/width: [^;]*;/, "")} ` +
    `width: calc(var(--board-width) + ${px(2 * m)}); }`);

// The colours of each look the browser may ask for, from the game layer's
// palettes and readability rule; canvas.js knows the looks by these names.
// Each look sets every colour, and a later look wins where two apply, so
// that dark with more contrast comes last.
const looks = [
    { name: "light", dark: false, more: false, media: null },
    { name: "dark", dark: true, more: false, media: "(prefers-color-scheme: dark)" },
    { name: "light-more", dark: false, more: true, media: "(prefers-contrast: more)" },
    { name: "dark-more", dark: true, more: true, media: "(prefers-contrast: more) and (prefers-color-scheme: dark)" },
];
for (const look of looks) {
    const colours = engine.look(look.dark, look.more);
    const lookRules = [
        `html, body, #Form1 { background: ${colours.background}; }`,
        `#Form1 { color: ${colours.text}; }`,
        ...controls.filter(captioned).map((c) => `#${c.name} { color: ${colours.captions[c.name]}; }`),
        `#Form1::after { border-color: ${colours.highlight}; }`,
        `#cursorBar { background: ${colours.highlight}; }`,
        `.button:focus-visible { outline-color: ${colours.highlight}; }`,
    ];
    rules.push(look.media ? `@media ${look.media} {\n${lookRules.map((r) => `    ${r}`).join("\n")}\n}` : lookRules.join("\n"));
}
const css = `/* Made from the game layer's layout table when the page is built. */\n${rules.join("\n")}\n`;

// The markup, in the table's order (the order a screen reader reads in);
// Tab follows the table's tab order.
const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
const tab = (c) => (c.tabOrder > 0 ? c.tabOrder : -1);
const title = (c) => (c.altKey ? ` title="${escape(c.caption)} (Alt+${c.altKey})"` : "");
const markup = {
    Label1: (c) => `<div id="${c.name}" class="label">${escape(c.caption)}</div>`,
    StaticText1: (c) => `<div id="${c.name}" class="static" aria-hidden="true">${escape(c.caption)}</div>`,
    kikkersUpDown: (c) =>
        `<div id="${c.name}" role="spinbutton" tabindex="${tab(c)}" aria-label="aantal kikkers/soort" ` +
        `aria-valuemin="1" aria-valuemax="10" aria-valuenow="${named.StaticText1.caption}">\n` +
        `  <button id="upArrow" class="arrow" tabindex="-1" aria-label="meer kikkers">&#9652;</button>\n` +
        `  <button id="downArrow" class="arrow" tabindex="-1" aria-label="minder kikkers">&#9662;</button>\n</div>`,
    PaintBox1: (c) =>
        `<canvas id="${c.name}" tabindex="${tab(c)}" role="img" aria-roledescription="bord" aria-label="bord"></canvas>\n` +
        `<div id="cursorBar" aria-hidden="true"></div>`,
    msgLabel: (c) => `<div id="${c.name}" class="label" role="status">${escape(c.caption)}</div>`,
};
const modeCommands = [engine.Command.ChooseTry, engine.Command.ChooseAnalyse, engine.Command.ChooseReplay];
const modes = controls.filter((c) => modeCommands.includes(c.command));
const html = [];
for (const c of controls) {
    if (modes.includes(c)) {
        if (c !== modes[0]) continue;
        html.push(`<div role="radiogroup" aria-label="modus">`);
        for (const m of modes)
            html.push(`  <button id="${m.name}" class="button mode" role="radio" aria-checked="${m === modes[0]}" ` +
                `tabindex="-1"${title(m)}>${escape(m.caption)}</button>`);
        html.push(`</div>`);
    } else if (markup[c.name]) {
        html.push(markup[c.name](c));
    } else {
        html.push(`<button id="${c.name}" class="button" tabindex="${tab(c)}"${title(c)}>${escape(c.caption)}</button>`);
    }
}
// The help, the same text as the desktop's.
const help = `<h1 id="helpTitle">${escape(form.helpTitle)}</h1>\n${form.helpHtml}\n` +
    `<p>plompwissel ${escape(form.version)}. Copyright 2026 the plompwissel authors. Licentie: MIT.</p>\n`;
// The first frame: the start position as the game layer paints it, in each
// look; a look that paints it as an earlier one did names that one instead.
const start = new engine.Game();
const paint = {};
for (const look of looks) {
    start.setLook(look.dark, look.more);
    const primitives = JSON.stringify(start.paintBoard());
    paint[look.name] = Object.keys(paint).find((name) => JSON.stringify(paint[name]) === primitives) ?? JSON.parse(primitives);
}
const frame = JSON.stringify({ boardWidth: start.boardWidth(), boardHeight: form.boardHeight, cellHeight: form.cellHeight, paint });
process.stdout.write({ html: `${html.join("\n")}\n`, help, css, frame }[process.argv[3]]);

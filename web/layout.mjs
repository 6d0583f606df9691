// Writes the page's form from the game layer when the page is built: its
// controls' markup (name, caption, shortcut, tab order) and the style sheet
// that places them from the layout table, the help, and the board's first
// frame, so that the page stands right before its WebAssembly has started;
// in Dutch, the page's own language, or in the one named after the part.
// texts: the head's title and description, the form, the buttons under it
// and the help in that language, for the page to put in place of the
// Dutch; manifest: the web app manifest, from manifest.webmanifest.
//   node layout.mjs plomp.js head|css|html|help|teaching|frame|texts|manifest [en|nl] > OUT
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(import.meta.url);
const Plomp = require(resolve(process.argv[2]));
const engine = await Plomp();
const language = process.argv[4] ?? "nl";
const form = engine.form(language);
const controls = engine.controls(language);
const px = (n) => `${n}px`;
const named = Object.fromEntries(controls.map((c) => [c.name, c]));
const captioned = (c) => !["UpDown", "PaintBox"].includes(c.kind);

// A control's rectangle and, for one with a caption, its font.
// A length in pixels, or one worked out as the page runs (a calc()).
const length = (v) => (typeof v === "string" ? v : px(v));
const at = (c, place) =>
    `left: ${px(place.left)}; top: ${length(place.top)}; width: ${px(place.width)}; height: ${px(place.height)};` +
    (captioned(c) ? ` font-size: ${px(place.fontSize)}; font-weight: ${c.bold ? "bold" : "normal"};` : "");
// The number's arrows in its rectangle.
const arrows = (number, upArrow, downArrow, ids = ["upArrow", "downArrow"]) =>
    [[ids[0], upArrow], [ids[1], downArrow]].map(([id, a]) =>
        `#${id} { left: ${px(a.left - number.left)}; top: ${px(a.top - number.top)}; width: ${px(a.width)}; height: ${px(a.height)}; }`);

// The window's form: its size and font, each control where the table puts
// it (the board's width is the game's, for its N), the number's arrows, and
// the record of the moves under the form, where the game layer puts its line.
const rules = [`#Form1 { width: ${px(form.width)}; height: ${px(form.height)}; font-size: ${px(form.fontSize)}; }`];
for (const c of controls)
    rules.push(c.kind === "PaintBox" ? `#${c.name} { left: ${px(c.left)}; top: ${px(c.top)}; height: ${px(c.height)}; }`
                                     : `#${c.name} { ${at(c, c)} }`);
// Unequal counts, on the mouse's form: the Y-frogs' number beside the
// first, its arrows as the first's, and the controls that stand otherwise
// then.
const unequal = form.unequal, unequalNamed = Object.fromEntries(unequal.controls.map((c) => [c.name, c]));
for (const c of unequal.controls)
    rules.push(`#Form1.unequal #${c.name} { ${at(c, c)} }`);
// The Y-frogs' arrows stand in their up-down as the first's do in theirs.
rules.push(...arrows(named.kikkersUpDown, form.upArrow, form.downArrow, ["yUpArrow", "yDownArrow"]),
           `#Form1 > [hidden], #underForm > [hidden] { display: none; }`);
rules.push(...arrows(named.kikkersUpDown, form.upArrow, form.downArrow),
           `#${form.recordName} { width: ${px(form.width)}; padding: 0 ` +
           `${px(form.width - form.recordLine.left - form.recordLine.width)} 0 ${px(form.recordLine.left)}; }`);

// A finger's form, upright or on its side: the same controls and the
// buttons under the form placed anew (style.css stacks the three parts in
// one place), the labels' text in the middle of their height, the board
// across its band, scaled to it (fit.js finds the arrangement and the band
// in --arrangement and --board-band, canvas.js sets --board-width and
// --board-height) and centred in it, or at its top where what stands under
// it follows its foot, and the record in its room.
function fingerRules(name, finger) {
    const band = finger.boardBand, room = finger.recordRoom;
    const centred = (edge, size, extent) => `calc(${px(band[edge])} + (${px(band[extent])} - var(--board-${size})) / 2)`;
    // Where what follows the board stands: up by the game layer's
    // FollowingShift for the board's height now.
    const follows = (top) => (finger.followsBoardFrom > 0 && top >= finger.followsBoardFrom
        ? `calc(${px(top)} - (${px(band.height)} - var(--board-height)) * ${form.cursorBarFoot / form.boardHeight})` : top);
    const followed = (place) => ({ ...place, top: follows(place.top) });
    const place = (id) => followed(finger.controls[id]);
    const out = [`#Form1, #underForm { width: ${px(finger.width)}; height: ${px(finger.height)}; }`,
                 `#Form1 { --arrangement: ${name}; --board-band: ${band.width} ${band.height}; }`];
    for (const c of controls) {
        out.push(c.kind === "PaintBox"
            ? `#${c.name} { left: ${centred("left", "width", "width")}; ` +
              `top: ${finger.followsBoardFrom > 0 ? px(band.top) : centred("top", "height", "height")}; }`
            : `#${c.name} { ${at(c, place(c.name))}${c.kind === "Label" ? ` line-height: ${px(finger.controls[c.name].height)};` : ""} }`);
    }
    // Unequal counts: the Y-frogs' number in its place, the X-frogs' where
    // the one number stands, and the label over it on two lines where one
    // is too short for it.
    for (const c of unequal.controls) {
        out.push(`#Form1.unequal #${c.name} { ${at(c, place(c.name))} }`);
        if (c.kind === "Label")
            out.push(`#Form1.unequal #${c.name} { line-height: normal; white-space: normal; display: flex; align-items: center; }`);
    }
    // (The arrows stand in their up-down, which moves them where it follows the board.)
    out.push(...arrows(finger.controls.yUpDown, finger.yUpArrow, finger.yDownArrow, ["yUpArrow", "yDownArrow"]));
    out.push(...arrows(place("kikkersUpDown"), finger.upArrow, finger.downArrow),
             `.arrow { font-size: ${px(place("kikkersUpDown").fontSize)}; line-height: ${px(place("kikkersUpDown").fontSize)}; }`);
    // The buttons under the form: captions in the page's plain weight.
    const underForm = { kind: "BitBtn", bold: false };
    for (const id of [form.helpName, form.newReleaseName, ...form.teaching.map((t) => t.name), unequal.switch.name])
        out.push(`#underForm > #${id} { ${at(underForm, place(id))} }`);
    // The record's room keeps its foot.
    out.push(`#${form.recordName} { margin: ${length(follows(room.top))} 0 0 ${px(room.left)}; width: ${px(room.width)}; ` +
             `height: calc(${px(room.top + room.height)} - ${length(follows(room.top))}); padding: 0; }`);
    // The line that says once that turning the phone gives larger cells, over the message line.
    const message = place("msgLabel");
    out.push(`#${form.turnHintName} { ${at({ kind: "Label", bold: false }, { ...message, fontSize: form.recordFontSize })} ` +
             `line-height: normal; white-space: normal; display: flex; align-items: center; }`,
             `#${form.turnHintName}[hidden] { display: none; }`);
    return out;
}
const media = (query, lines) => `@media ${query} {\n${lines.map((r) => `    ${r}`).join("\n")}\n}`;
rules.push(media("(pointer: coarse) and (orientation: portrait)", fingerRules("Upright", form.upright)),
           media("(pointer: coarse) and (orientation: landscape)", fingerRules("Side", form.side)),
           // The help's button that closes it, a thumb high and wide.
           media("(pointer: coarse)", [`#helpClose { min-width: ${px(form.upright.thumb)}; height: ${px(form.upright.thumb)}; ` +
                                       `padding: 0 8px; font-size: ${px(form.upright.controls.clearBtn.fontSize)}; }`]));

// The colours of each look the browser may ask for, from the game layer's
// palettes and readability rule; canvas.js knows the looks by these names.
// Each look sets every colour, and a later look wins where two apply, so
// that dark with more contrast comes last.
// A finger's form marks the focus and what is chosen in every look, the
// light one too, and comes last.
const looks = [
    { name: "light", dark: false, more: false, media: null },
    { name: "dark", dark: true, more: false, media: "(prefers-color-scheme: dark)" },
    { name: "light-more", dark: false, more: true, media: "(prefers-contrast: more)" },
    { name: "dark-more", dark: true, more: true, media: "(prefers-contrast: more) and (prefers-color-scheme: dark)" },
];
const fingerLooks = looks.map((look) => ({ ...look, finger: true, media: ["(pointer: coarse)", look.media].filter(Boolean).join(" and ") }));
// A chosen mode, and a switch under the form that is on.
const chosen = [`.mode[aria-checked="true"]`, `.button[aria-pressed="true"]`, `.button[aria-expanded="true"]`];
for (const look of [...looks, ...fingerLooks]) {
    const colours = engine.look(look.dark, look.more, look.finger ?? false);
    const lookRules = [
        `html, body, #Form1, #${form.turnHintName} { background: ${colours.background}; }`,
        `#Form1 { color: ${colours.text}; }`,
        ...controls.filter(captioned).map((c) => `#${c.name} { color: ${colours.captions[c.name]}; }`),
        `#StaticText2 { color: ${colours.captions.StaticText1}; }`,
        `#${form.turnHintName} { color: ${colours.captions.msgLabel}; }`,
        `#focusRing { border-color: ${colours.highlight}; }`,
        `#cursorBar { background: ${colours.highlight}; }`,
        `#${form.recordName} .lost { color: ${colours.deadEnd}; }`,
        `.button:focus-visible { outline-color: ${colours.highlight}; }`,
    ];
    if (colours.chosen) {
        lookRules.push(`${chosen.join(", ")} { background: ${colours.chosen}; color: ${colours.textOnChosen}; }`,
                       ...Object.entries(colours.captionsOnChosen).map(([name, colour]) =>
                           `#${name}${chosen[0].slice(".mode".length)} { color: ${colour}; }`));
    }
    rules.push(look.media ? `@media ${look.media} {\n${lookRules.map((r) => `    ${r}`).join("\n")}\n}` : lookRules.join("\n"));
}
const css = `/* Made from the game layer's layout table when the page is built. */\n${rules.join("\n")}\n`;

// The markup, in the table's order (the order a screen reader reads in),
// except that the controls Tab reaches stand in the table's tab order in
// their places: Tab follows the document, as no tabindex above 0 is given.
// The game as it starts: what the board shows and says before the engine runs.
const start = new engine.Game(language);
const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
const tab = (c) => (c.tabOrder > 0 ? 0 : -1);
const tabStops = controls.filter((c) => c.tabOrder > 0).sort((a, b) => a.tabOrder - b.tabOrder);
const inDocumentOrder = controls.map((c) => (c.tabOrder > 0 ? tabStops.shift() : c));
const title = (c) => (c.altKey ? ` title="${escape(c.toolTip)}"` : "");
const markup = {
    Label1: (c) => `<div id="${c.name}" class="label">${escape(c.caption)}</div>`,
    StaticText1: (c) => `<div id="${c.name}" class="static" aria-hidden="true">${escape(c.caption)}</div>`,
    // After the first number, the Y-frogs', hidden while the counts are equal.
    kikkersUpDown: (c) =>
        `<div id="${c.name}" role="spinbutton" tabindex="${tab(c)}" aria-label="${escape(c.accessibleName)}" ` +
        `aria-valuemin="${form.minFrogs}" aria-valuemax="${form.maxFrogs}" aria-valuenow="${named.StaticText1.caption}">\n` +
        `  <button id="upArrow" class="arrow" tabindex="-1" aria-label="${escape(form.upArrowName)}">&#9652;</button>\n` +
        `  <button id="downArrow" class="arrow" tabindex="-1" aria-label="${escape(form.downArrowName)}">&#9662;</button>\n</div>\n` +
        `<div id="StaticText2" class="static" aria-hidden="true" hidden>${escape(unequalNamed.StaticText2.caption)}</div>\n` +
        `<div id="yUpDown" role="spinbutton" tabindex="0" aria-label="${escape(unequalNamed.yUpDown.accessibleName)}" ` +
        `aria-valuemin="${form.minFrogs}" aria-valuemax="${form.maxFrogs}" aria-valuenow="${unequalNamed.StaticText2.caption}" hidden>\n` +
        `  <button id="yUpArrow" class="arrow" tabindex="-1" aria-label="${escape(unequal.upArrowName)}">&#9652;</button>\n` +
        `  <button id="yDownArrow" class="arrow" tabindex="-1" aria-label="${escape(unequal.downArrowName)}">&#9662;</button>\n</div>`,
    // A one-row list of cells whose active cell is the keyboard cursor: a
    // screen reader hands the arrows to such a list and says each cell the
    // cursor comes to. The cells are the canvas's fallback content, heard
    // and never seen.
    PaintBox1: (c) =>
        `<canvas id="${c.name}" tabindex="${tab(c)}" role="listbox" aria-orientation="horizontal" ` +
        `aria-label="${escape(start.boardLabel())}">` +
        start.cellReports().map((report, i) => `<div id="cell${i + 1}" role="option" aria-selected="false">${escape(report)}</div>`).join("") +
        `</canvas>\n<div id="cursorBar" aria-hidden="true"></div>`,
    // Plain text: what the game says is spoken from the page's one live
    // region, the announcer.
    msgLabel: (c) => `<div id="${c.name}" class="label">${escape(c.caption)}</div>\n` +
        `<div id="${form.turnHintName}" class="label" hidden>${escape(form.turnHintCaption)}</div>`,
};
const modes = form.modeButtons.map((name) => named[name]);
const html = [`<main id="Form1" aria-label="${escape(form.title)}">`];
for (const c of inDocumentOrder) {
    if (modes.includes(c)) {
        if (c !== modes[0]) continue;
        html.push(`<div role="radiogroup" aria-label="${escape(form.modeGroupName)}">`);
        for (const m of modes)
            html.push(`  <button id="${m.name}" class="button mode" role="radio" aria-checked="${m.name === form.chosenMode}" ` +
                `tabindex="-1"${title(m)}>${escape(m.caption)}</button>`);
        html.push(`</div>`);
    } else if (markup[c.name]) {
        html.push(markup[c.name](c));
    } else {
        html.push(`<button id="${c.name}" class="button" tabindex="${tab(c)}"${title(c)}>${escape(c.caption)}</button>`);
    }
}
html.push(`<div id="focusRing" aria-hidden="true"></div>`,
    `  <div id="announcer" class="unseen" aria-live="assertive" aria-atomic="true"></div>`, `</main>`,
    `<section id="${form.recordName}" aria-label="${escape(form.recordAccessibleName)}" hidden></section>`);
// The buttons under the form: the one that loads a new release, hidden
// until one comes; the help's, and beside it the teaching controls: a
// switch is pressed or not, the record's button opens the record line or
// closes it.
const teaching = [`<button id="${form.newReleaseName}" class="button" type="button" hidden>${escape(form.newReleaseCaption)}</button>`,
    // On a touch screen, which has no F1, without the key.
    `<button id="${form.helpName}" class="button" type="button" aria-haspopup="dialog">` +
    `<span class="keys-only">${escape(form.helpCaption)}</span><span class="touch-only">${escape(form.helpTouchCaption)}</span></button>`,
    ...form.teaching.map((c) =>
        `<button id="${c.name}" class="button" type="button" title="${escape(c.toolTip)}"` +
        (c.opens ? ` aria-expanded="false" aria-controls="${c.opens}"` : c.toggles ? ` aria-pressed="false"` : "") +
        `>${escape(c.caption)}</button>`),
    `<button id="${unequal.switch.name}" class="button" type="button" title="${escape(unequal.switch.toolTip)}" ` +
    `aria-pressed="false">${escape(unequal.switch.caption)}</button>`].join("\n");
// The help, the same text as the desktop's with what a finger does on a
// touch screen before the keys, and the button that closes it.
const help = `<h1 id="helpTitle">${escape(form.helpTitle)}</h1>\n${form.helpHtml}\n` +
    `${form.aboutHtml}\n` +
    `  <p id="helpCloseBar"><button class="button" id="helpClose" type="button">${escape(form.closeCaption)}</button></p>\n`;
// The page's title and what it says of itself.
const head = `<title>${escape(form.title)}</title>\n<meta name="description" content="${escape(form.description)}">\n` +
    `<meta name="theme-color" media="(prefers-color-scheme: dark)" content="${engine.look(true, false, false).background}">\n` +
    `<meta name="theme-color" content="${engine.look(false, false, false).background}">\n`;
// The first frame: the start position as the game layer paints it, in each
// look; a look that paints it as an earlier one did names that one instead.
const paint = {};
for (const look of looks) {
    start.setLook(look.dark, look.more);
    const primitives = JSON.stringify(start.paintBoard());
    paint[look.name] = Object.keys(paint).find((name) => JSON.stringify(paint[name]) === primitives) ?? JSON.parse(primitives);
}
const frame = JSON.stringify({ formWidth: form.width, formHeight: form.height, boardWidth: start.boardWidth(),
                               boardHeight: form.boardHeight, cellWidth: form.cellWidth, cellHeight: form.cellHeight,
                               letterEm: form.letterEm, letterAscent: form.letterAscent, paint });
// In a script, a "</" would end it.
const texts = JSON.stringify({ [language]: { title: form.title, description: form.description, form: `${html.join("\n")}\n`,
                                             teaching: `${teaching}\n`, help } }).replace(/<\//g, "<\\/");
const manifest = JSON.stringify({ ...JSON.parse(readFileSync(resolve(dirname(fileURLToPath(import.meta.url)), "manifest.webmanifest"), "utf8")),
                                  description: form.description, lang: language }, null, 2) + "\n";
process.stdout.write({ head, html: `${html.join("\n")}\n`, help, teaching: `${teaching}\n`, css, frame, texts, manifest }[process.argv[3]]);

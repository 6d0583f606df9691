// The board's canvas: it carries out the game layer's drawing primitives and
// nothing else. It also paints the first frame, the start position's
// primitives as the game layer made them when the page was built, so that
// the board stands before the game's WebAssembly has started. The input
// that arrives until then is kept, and handed to the game when it is ready.
// It comes after fit.js, whose zoom, band and first frame it takes.

// The letters' face, Liberation Sans Bold, at the game's em size. The page
// carries it as a face of the board's own, cut down to the board's letters,
// which a browser decodes at once: the first frame need not wait for the
// text's faces.
const kLetterFamily = "plompwissel-letters";
const kLetterFont = `bold ${kFirstFrame.letterEm}px ${kLetterFamily}`;
const kLetterFace = "/*@LETTERS@*/";

const boardCanvas = (() => {
    const board = document.getElementById("PaintBox1");
    const canvas = board.getContext("2d", { alpha: false });
    const { cellWidth, boardHeight } = kFirstFrame;
    let width = kFirstFrame.boardWidth;
    let scale = 1;

    // Form pixels per board pixel: 1 in the window's arrangement. Upright,
    // the board goes across its band (fit.js) with whole CSS pixels to a
    // cell, as wide as the band allows and no higher than it.
    function boardScale(zoom) {
        if (!formFit.band) return 1;
        const [bandWidth, bandHeight] = formFit.band.split(/\s+/).map(Number);
        const cells = width / cellWidth;
        // A hair under a whole pixel is one: the zoom is a quotient.
        const cell = Math.floor(Math.min(bandWidth * zoom / cells, bandHeight * zoom * cellWidth / boardHeight) + 1e-6);
        return cell / cellWidth / zoom;
    }

    // The canvas at a new width, or at the same width anew (a new density,
    // zoom or arrangement); cleared.
    function fit(newWidth = width) {
        width = newWidth;
        const zoom = formFit.zoom;
        scale = boardScale(zoom);
        // Device pixels per board pixel.
        const ratio = (window.devicePixelRatio || 1) * zoom * scale;
        board.style.width = `${width * scale}px`;
        board.style.height = `${boardHeight * scale}px`;
        // Half a device pixel up, however the quotients came out.
        board.width = Math.round(width * ratio + 1e-6);
        board.height = Math.round(boardHeight * ratio + 1e-6);
        canvas.setTransform(ratio, 0, 0, ratio, 0, 0);
        // For the form, and for what under it follows the board's foot.
        document.documentElement.style.setProperty("--board-width", `${width * scale}px`);
        document.documentElement.style.setProperty("--board-height", `${boardHeight * scale}px`);
    }

    const draw = {
        fill(p) {
            canvas.fillStyle = p.colour;
            canvas.fillRect(p.left, p.top, p.right - p.left, p.bottom - p.top);
        },
        band(p) {
            const w = p.right - p.left, h = p.bottom - p.top;
            canvas.fillStyle = p.colour;
            canvas.fillRect(p.left, p.top, w, p.width);
            canvas.fillRect(p.left, p.bottom - p.width, w, p.width);
            canvas.fillRect(p.left, p.top, p.width, h);
            canvas.fillRect(p.right - p.width, p.top, p.width, h);
        },
        letter(p) {
            canvas.font = kLetterFont;
            canvas.textBaseline = "alphabetic";
            canvas.fillStyle = p.colour;
            const advance = Math.round(canvas.measureText(p.letter).width);
            const left = Math.trunc((p.left + p.right) / 2) - Math.trunc(advance / 2);
            const top = Math.trunc((p.top + p.bottom - kFirstFrame.cellHeight) / 2);
            canvas.fillText(p.letter, left, top + kFirstFrame.letterAscent);
        },
    };

    function paint(primitives) {
        for (const p of primitives) draw[p.kind](p);
    }

    // The look the browser asks for: its dark scheme, more contrast, or both;
    // or the colours it forces (Windows' high contrast, or the browser's
    // own), which a canvas is not given: the board is drawn in them.
    const dark = matchMedia("(prefers-color-scheme: dark)"), more = matchMedia("(prefers-contrast: more)");
    const forced = matchMedia("(forced-colors: active)");
    // The system colours as the browser has them now, each as the game
    // layer writes a colour ($00BBGGRR); one the browser gives a little
    // transparent (Chromium's highlight) as it shows on the window's colour.
    function systemColours() {
        const probe = document.createElement("i");
        probe.style.forcedColorAdjust = "none";
        document.body.append(probe);
        const channels = (keyword) => {
            probe.style.color = keyword;
            const [red, green, blue, alpha = 1] = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
            return { rgb: [red, green, blue], alpha };
        };
        const window = channels("Canvas").rgb;
        const read = (keyword) => {
            const { rgb, alpha } = channels(keyword);
            const [red, green, blue] = rgb.map((c, i) => Math.round(alpha * c + (1 - alpha) * window[i]));
            return red | (green << 8) | (blue << 16);
        };
        const colours = { buttonFace: read("ButtonFace"), buttonText: read("ButtonText"), canvas: read("Canvas"),
                          canvasText: read("CanvasText"), highlight: read("Highlight"), highlightText: read("HighlightText") };
        probe.remove();
        return colours;
    }
    const look = () => ({ dark: dark.matches, more: more.matches, forced: forced.matches ? systemColours() : null });
    const css = (colour) => `#${[colour & 0xff, (colour >> 8) & 0xff, colour >> 16].map((c) => c.toString(16).padStart(2, "0")).join("")}`;
    const firstFrame = () => {
        const paint = kFirstFrame.paint[`${dark.matches ? "dark" : "light"}${more.matches ? "-more" : ""}`];
        const primitives = typeof paint === "string" ? kFirstFrame.paint[paint] : paint;
        if (!forced.matches) return primitives;
        // As the game draws the board in forced colours: the cells in the
        // window's colour, the frame and the letters in its text's.
        const { canvas, canvasText } = systemColours();
        return primitives.map((p) => ({ ...p, colour: css(p.kind === "fill" ? canvas : canvasText) }));
    };
    // Until the game is ready, a new look, zoom or arrangement (the phone
    // turned) repaints the first frame.
    let started = false;
    const repaintFirstFrame = () => {
        if (!started) return;
        fit();
        paint(firstFrame());
    };
    let onLook = repaintFirstFrame, onRefit = repaintFirstFrame;
    for (const query of [dark, more, forced]) query.addEventListener("change", () => onLook(look()));
    addEventListener("formzoom", () => onRefit());

    // Until the game is ready, every input event is kept in order.
    const early = [];
    const keep = (event) => { if (early.length < 500) early.push(event); };
    const kinds = ["keydown", "mousedown", "mouseup", "pointerdown", "pointerup", "pointermove", "click"];
    for (const kind of kinds) addEventListener(kind, keep, true);

    // The letters are drawn on a canvas, which does not wait for a web font:
    // the first frame is painted at once when the letters' face is there
    // already, so that it is in the page's first picture, or else as soon
    // as the face has come.
    function paintFirstFrame() {
        fit();
        paint(firstFrame());
        started = true;
        performance.mark("board-painted");
    }
    // A plain loop: a few times faster than Uint8Array.from before the
    // script is compiled.
    const text = atob(kLetterFace), bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    const face = new FontFace(kLetterFamily, bytes, { weight: "bold" });
    document.fonts.add(face);
    const ready = face.status === "loaded" ? Promise.resolve(paintFirstFrame()) : face.load().then(paintFirstFrame);

    return {
        ready,
        get width() { return width; },
        // Form pixels per board pixel.
        get scale() { return scale; },
        fit,
        paint,
        look,
        // From now on the game answers a new look: listener({ dark, more, forced }).
        onLookChange(listener) { onLook = listener; },
        // From now on the game repaints at a new zoom or arrangement.
        onRefit(listener) { onRefit = listener; },
        // The input so far, in order; from now on it goes to the game.
        takeEarlyInput() {
            for (const kind of kinds) removeEventListener(kind, keep, true);
            return early.splice(0);
        },
    };
})();

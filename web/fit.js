// { formWidth, formHeight, boardWidth, boardHeight, cellWidth, cellHeight,
// letterEm, letterAscent, paint }, written when the page is built: the
// window's form, and the board's start position with paint[look] for each
// look the browser may ask for: its primitives, or the name of a look that
// has the same.
const kFirstFrame = /*@FIRST_FRAME@*/null;

// The form's size in the viewport, set before the first frame. With a
// finger or a pen (a coarse pointer) the form takes a finger's arrangement,
// upright or on its side, which holds the buttons under the form and the
// record's room too, and the whole of it fills what the screen shows as
// far as its width or height allows, up or down, keeping its shape; with a
// mouse the form keeps its own size and only shrinks when the viewport is
// smaller. Browser zoom works either way: it makes the viewport smaller in
// CSS pixels.
const formFit = (() => {
    const root = document.documentElement;
    const coarse = matchMedia("(pointer: coarse)");
    // With a mouse the form is the window's, and whether the viewport holds
    // it is a media query: a desktop's first frame lays nothing out before
    // it is due.
    const { formWidth, formHeight } = kFirstFrame;
    const holdsForm = matchMedia(`(min-width: ${formWidth}px) and (min-height: ${formHeight}px)`);
    let zoom = 1;
    // A finger's arrangement, "Upright" or "Side", and its board's band,
    // "width height" in form pixels; "" with a mouse.
    let arrangement = "", band = "";

    // A finger's zoom, arrangement and band: the layout viewport, which a
    // form too wide for it would not widen, less the notch's and the
    // rounded corners' insets (the body's padding).
    function fingerFit() {
        const form = getComputedStyle(document.getElementById("Form1")), body = getComputedStyle(document.body);
        const width = root.clientWidth - parseFloat(body.paddingLeft) - parseFloat(body.paddingRight);
        const height = root.clientHeight - parseFloat(body.paddingTop) - parseFloat(body.paddingBottom);
        return [Math.min(width / parseFloat(form.width), height / parseFloat(form.height)),
                form.getPropertyValue("--arrangement").trim(), form.getPropertyValue("--board-band").trim()];
    }

    function fit() {
        // On a desktop the window, scroll bars and all, which may scroll to
        // the buttons.
        const [newZoom, newArrangement, newBand] = coarse.matches ? fingerFit()
            : [holdsForm.matches ? 1 : Math.min(innerWidth / formWidth, innerHeight / formHeight), "", ""];
        // The zoom starts at 1, unset: setting it to 1 would only have the
        // style worked out once more before the first frame.
        const zoomed = newZoom > 0 && newZoom !== zoom;
        if (zoomed) root.style.setProperty("--form-zoom", String((zoom = newZoom)));
        // The board is fitted anew at a new zoom, and in a new arrangement,
        // even at the same zoom.
        if (zoomed || newArrangement !== arrangement || newBand !== band) {
            [arrangement, band] = [newArrangement, newBand];
            window.dispatchEvent(new Event("formzoom"));
        }
    }
    fit();
    addEventListener("resize", fit);
    coarse.addEventListener("change", fit);
    return {
        get zoom() { return zoom; },
        get arrangement() { return arrangement; },
        get band() { return band; },
    };
})();

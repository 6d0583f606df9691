// The form's size in the viewport, set before the first frame. With a
// finger or a pen (a coarse pointer) the form, with the buttons under it,
// fills the viewport as far as its width or height allows, up or down,
// keeping its shape (held upright, the shape of its upright arrangement);
// with a mouse it keeps its own size and only shrinks when the viewport is
// smaller. Browser zoom works either way: it makes the viewport smaller in
// CSS pixels.
(() => {
    const root = document.documentElement;
    const coarse = matchMedia("(pointer: coarse)");
    let arranged = ""; // the board's band the last fit found: none but upright
    function fit() {
        const form = document.getElementById("Form1");
        const buttons = document.getElementById("underForm");
        // The form's own size, before any zoom.
        const width = parseFloat(getComputedStyle(form).width), height = parseFloat(getComputedStyle(form).height);
        // On a phone the layout viewport, which a form too wide for it would
        // not widen, with the buttons under the form; on a desktop the
        // window, scroll bars and all, which may scroll to the buttons.
        // Only a phone's needs the page laid out before its first frame.
        const view = document.documentElement;
        const below = () => buttons.offsetHeight + parseFloat(getComputedStyle(buttons).marginTop);
        const zoom = coarse.matches
            ? Math.min(view.clientWidth / width, (view.clientHeight - below()) / height)
            : Math.min(1, innerWidth / width, innerHeight / height);
        // Unset, the zoom is 1; setting it to 1 would only have the style
        // worked out once more before the first frame.
        const zoomed = zoom > 0 && String(zoom) !== (root.style.getPropertyValue("--form-zoom") || "1");
        if (zoomed) root.style.setProperty("--form-zoom", String(zoom));
        // Upright the form names the board's band, and the board is fitted
        // to it anew when it comes or goes, even at the same zoom.
        const band = getComputedStyle(form).getPropertyValue("--board-band").trim();
        if (zoomed || band !== arranged) {
            arranged = band;
            window.dispatchEvent(new Event("formzoom"));
        }
    }
    fit();
    addEventListener("resize", fit);
    coarse.addEventListener("change", fit);
})();

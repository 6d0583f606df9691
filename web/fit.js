// The form's size in the viewport, set before the first frame. With a
// finger or a pen (a coarse pointer) the form, with the help button under
// it, fills the viewport as far as its width or height allows, up or down,
// keeping its shape; with a mouse it keeps its own size and only shrinks
// when the viewport is smaller. Browser zoom works either way: it makes the
// viewport smaller in CSS pixels.
(() => {
    const root = document.documentElement;
    const coarse = matchMedia("(pointer: coarse)");
    function fit() {
        const form = document.getElementById("Form1");
        const help = document.getElementById("helpBtn");
        // The form's own size, before any zoom.
        const width = parseFloat(getComputedStyle(form).width), height = parseFloat(getComputedStyle(form).height);
        const below = help.offsetHeight + parseFloat(getComputedStyle(help).marginTop);
        // The layout viewport, which a form too wide for it would not widen.
        const view = document.documentElement;
        const room = (under) => Math.min(view.clientWidth / width, (view.clientHeight - under) / height);
        // A phone shows the help button too; a desktop browser may scroll to it.
        const zoom = coarse.matches ? room(below) : Math.min(1, room(0));
        if (zoom > 0 && String(zoom) !== root.style.getPropertyValue("--form-zoom")) {
            root.style.setProperty("--form-zoom", String(zoom));
            window.dispatchEvent(new Event("formzoom"));
        }
    }
    fit();
    addEventListener("resize", fit);
    coarse.addEventListener("change", fit);
})();

"""Puts the page together as one self-contained file: the fonts, the style
sheets, the form's controls, the game's WebAssembly and app.js in place of index.html's markers,
so that the page works opened from the disk as from any static server.

    assemble.py SOURCE_DIR ENGINE_JS LAYOUT_CSS FORM_HTML HELP_HTML FIRST_FRAME_JSON REGULAR_WOFF2 BOLD_WOFF2 FAVICON_PNG OUT_HTML
"""
import base64
import pathlib
import sys

source, engine, layout, form, help, frame, regular, bold, favicon, target = sys.argv[1:]
source = pathlib.Path(source)


def face(path, weight):
    data = base64.b64encode(pathlib.Path(path).read_bytes()).decode()
    return ("@font-face { font-family: 'Liberation Sans'; font-weight: %s; "
            "src: url(data:font/woff2;base64,%s) format('woff2'); }" % (weight, data))


page = (source / "index.html").read_text()
for marker, text in [
    ("/*@FONTS@*/", face(regular, "normal") + "\n" + face(bold, "bold")),
    ("/*@STYLE@*/", (source / "style.css").read_text() + pathlib.Path(layout).read_text()),
    ("<!--@FORM@-->", pathlib.Path(form).read_text()),
    ("<!--@HELP@-->", pathlib.Path(help).read_text()),
    ("/*@ENGINE@*/", pathlib.Path(engine).read_text()),
    ("/*@FIT@*/", (source / "fit.js").read_text()),
    ("/*@CANVAS@*/", (source / "canvas.js").read_text()),
    ("/*@FIRST_FRAME@*/null", pathlib.Path(frame).read_text()),
    ("/*@APP@*/", (source / "app.js").read_text()),
    ("@FAVICON@", "data:image/png;base64," + base64.b64encode(pathlib.Path(favicon).read_bytes()).decode()),
]:
    if marker not in page:
        sys.exit(f"assemble.py: {marker} is not in index.html")
    page = page.replace(marker, text)
pathlib.Path(target).write_text(page)

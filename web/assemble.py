"""Puts the page together: index.html, which holds the style sheets, the form's controls, the
board's first frame and the scripts, so that it shows the form and its board with nothing else
loaded; and engine.js beside it, which the page loads once that frame is shown: the text's faces
and the game's WebAssembly. Both work opened from the disk as from any static server.

    assemble.py SOURCE_DIR ENGINE_JS HEAD_HTML LAYOUT_CSS FORM_HTML HELP_HTML TEACHING_HTML FIRST_FRAME_JSON
                TEXTS_JSON REGULAR_WOFF2 BOLD_WOFF2 LETTERS_WOFF2 FAVICON_PNG OUT_HTML OUT_ENGINE_JS

TEXTS_JSON names the files, joined by commas, that hold the page's texts in each language beside
Dutch, which the page puts in place of the Dutch before its first frame.
"""
import base64
import json
import pathlib
import sys

source, engine, head, layout, form, help, teaching, frame, texts, regular, bold, letters, favicon, target, target_engine = sys.argv[1:]
source = pathlib.Path(source)


def base64_of(path):
    return base64.b64encode(pathlib.Path(path).read_bytes()).decode()


# The text's faces come after the first frame, which shows a face of the
# same name that the system has, or its own sans-serif: swapped, not hidden.
def face(path, weight):
    return ("@font-face { font-family: 'Liberation Sans'; font-weight: %s; font-display: swap; "
            "src: url(data:font/woff2;base64,%s) format('woff2'); }" % (weight, base64_of(path)))


# Every language's texts in one object, written so that no "</" in them
# ends the script they stand in.
def texts_of(files):
    texts = {}
    for name in filter(None, files.split(",")):
        texts.update(json.loads(pathlib.Path(name).read_text()))
    return json.dumps(texts, ensure_ascii=False).replace("</", "<\\/")


page = (source / "index.html").read_text()
for marker, text in [
    ("<!--@HEAD@-->", pathlib.Path(head).read_text()),
    ("/*@STYLE@*/", (source / "style.css").read_text() + pathlib.Path(layout).read_text()),
    ("<!--@FORM@-->", pathlib.Path(form).read_text()),
    ("<!--@HELP@-->", pathlib.Path(help).read_text()),
    ("<!--@TEACHING@-->", pathlib.Path(teaching).read_text()),
    ("/*@LANGUAGE@*/", (source / "language.js").read_text()),
    ("/*@TEXTS@*/null", texts_of(texts)),
    ("/*@FIT@*/", (source / "fit.js").read_text()),
    ("/*@CANVAS@*/", (source / "canvas.js").read_text()),
    ("/*@LATER@*/", (source / "later.js").read_text()),
    ("/*@FIRST_FRAME@*/null", pathlib.Path(frame).read_text()),
    ("/*@LETTERS@*/", base64_of(letters)),
    ("/*@APP@*/", (source / "app.js").read_text()),
    ("@FAVICON@", "data:image/png;base64," + base64_of(favicon)),
]:
    if marker not in page:
        sys.exit(f"assemble.py: {marker} is not in index.html")
    page = page.replace(marker, text)
pathlib.Path(target).write_text(page)

faces = face(regular, "normal") + "\n" + face(bold, "bold")
pathlib.Path(target_engine).write_text(
    "// The text's faces and the game's WebAssembly, which the page loads once it has shown its first frame.\n"
    "document.head.append(Object.assign(document.createElement(\"style\"), { textContent: %s }));\n%s"
    % (json.dumps(faces), pathlib.Path(engine).read_text()))

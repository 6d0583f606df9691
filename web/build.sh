#!/usr/bin/env bash
# Builds the page into one self-contained file, OUT/index.html: the engine and
# the game layer compiled to WebAssembly (embedded), app.js, the style and the
# two faces of Liberation Sans it uses, cut down to the characters of Latin
# text. One file loads from file:// as from any static server.
#   web/build.sh OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
out=$1
work=$out/work
mkdir -p "$work"
version=$(sed -n 's/^project(plompwissel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# Debian's emscripten runs its tools on node with Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
em++ -std=c++20 -O3 -flto -Wall -Wextra -Werror -I"$root/engine" -I"$root/game" \
    "$root"/engine/{Board,History,Replay,Solver}.cpp "$root/game/Game.cpp" "$here/WebGame.cpp" \
    -flto -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=Plomp -sENVIRONMENT=web,node \
    -sEXPORTED_FUNCTIONS=_plomp_new,_plomp_delete,_plomp_act,_plomp_bench_solve_all \
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString -o "$work/plomp.js"

fonts=/usr/share/fonts/truetype/liberation
for face in Regular Bold; do
    pyftsubset "$fonts/LiberationSans-$face.ttf" --unicodes="U+0020-007E,U+00E9,U+00EB" \
        --flavor=woff2 --layout-features='' --no-hinting --drop-tables+=FFTM --output-file="$work/LiberationSans-$face.woff2"
done

python3 - "$here" "$work" "$out/index.html" "$version" <<'PY'
import base64, pathlib, sys
here, work, target, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3], sys.argv[4]
def face(name, weight):
    data = base64.b64encode((work / f"LiberationSans-{name}.woff2").read_bytes()).decode()
    return ("@font-face { font-family: 'Liberation Sans'; font-weight: %s; "
            "src: url(data:font/woff2;base64,%s) format('woff2'); }" % (weight, data))
page = (here / "index.html").read_text()
page = page.replace("/*@FONTS@*/", face("Regular", "normal") + "\n" + face("Bold", "bold"))
page = page.replace("/*@STYLE@*/", (here / "style.css").read_text())
page = page.replace("/*@ENGINE@*/", (work / "plomp.js").read_text())
page = page.replace("/*@APP@*/", (here / "app.js").read_text())
page = page.replace("@VERSION@", version)
pathlib.Path(target).write_text(page)
PY
# The same engine for the tests' own game in node; the page does not load it.
mv "$work/plomp.js" "$out/engine-for-tests.cjs"
rm -rf "$work"

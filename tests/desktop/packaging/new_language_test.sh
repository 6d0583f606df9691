#!/usr/bin/env bash
# A language the program has never spoken (Esperanto, "eo", with two of its
# messages translated) added to a scratch copy of the tree by its catalogue
# and a line in po/LINGUAS, and nothing else: the program built from that
# copy speaks it where the environment asks for it, falls back to the Dutch
# message by message where the catalogue has no translation, and names it in
# the metainfo among the languages it speaks. The copy's own tests that go
# over every language then take it too: the scenario table played through
# its catalogue. (The window's captions in every language are the main
# tree's tests'; built here as well they cost the copy half its build.)
#   new_language_test.sh SOURCE_ROOT TEMPLATE.pot SCRATCH
set -eu
root=$1 pot=$2 scratch=$3
failed=0
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$scratch"
mkdir -p "$scratch/tree"
tree=$scratch/tree
tar -C "$root" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -C "$tree" -xf -

msginit --no-translator --locale=eo --input="$pot" --output-file="$tree/po/eo.po" 2>/dev/null
translate() { # DUTCH ESPERANTO
    sed -i "/^msgid \"$1\"\$/{n;s/.*/msgstr \"$2\"/}" "$tree/po/eo.po"
    grep -q "^msgstr \"$2\"\$" "$tree/po/eo.po" || { echo "the template has no message \"$1\""; exit 1; }
}
translate "Licentie: MIT" "Permesilo: MIT"
translate "probeer" "ludi"
echo eo >>"$tree/po/LINGUAS"

build=$scratch/build
start=$(date +%s)
cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE= -DPLOMP_BUILD_BENCH=OFF -DPLOMP_DESKTOP_TESTS=OFF >"$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log"; exit 1; }
cmake --build "$build" --target plompwissel desktop_data game_tests --parallel "$(nproc)" >"$scratch/build.log" 2>&1 ||
    { tail -50 "$scratch/build.log"; exit 1; }
echo "built the copy in $(($(date +%s) - start)) s"

program=$build/app/plompwissel
says() { # WHAT ENVIRONMENT... -- ARGUMENT
    local expected=$1
    shift
    local output
    output=$(env -i PATH="$PATH" "$@" 2>&1) || true
    if [[ "$output" == *"$expected"* ]]; then
        echo "ok: $* says \"$expected\""
    else
        fail "$*: \"$expected\" not in: ${output:0:300}"
    fi
}
says "Permesilo: MIT" LANGUAGE=eo LANG=C.UTF-8 "$program" --version
says "Permesilo: MIT" LANG=eo_XX.UTF-8 "$program" --version
says "Permesilo: MIT" LANGUAGE=it:eo:en LANG=C.UTF-8 "$program" --version
says "Licentie: MIT" LANG=C.UTF-8 "$program" --version
# The usage is not translated: its Dutch stands, as gettext would have it.
says "Gebruik: plompwissel" LANGUAGE=eo LANG=C.UTF-8 "$program" --help

grep -q "<lang>eo</lang>" "$build/data/nl.plompwissel.plompwissel.metainfo.xml" ||
    fail "the metainfo does not name eo among the languages"

"$build/tests/game/game_tests" --gtest_filter='Game.PlaysEveryScenarioInEveryLanguage' --gtest_brief=1 >"$scratch/game.log" 2>&1 &&
    grep -q "PASSED.* 1 test" "$scratch/game.log" && echo "ok: the scenario table in every language, eo too" ||
    { cat "$scratch/game.log"; fail "the scenario table"; }
exit "$failed"

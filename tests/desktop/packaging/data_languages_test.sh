#!/usr/bin/env bash
# The desktop entry and the metainfo keep English as their untranslated
# text and carry every language of po/data/LINGUAS: each translatable key of
# the entry, and each text of the metainfo, once more in that language.
#   data_languages_test.sh ENTRY.desktop METAINFO.xml LINGUAS
set -u
entry=$1 metainfo=$2 linguas=$3
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for language in $(grep -v '^#' "$linguas"); do
    for key in GenericName Comment Keywords; do
        grep -q "^$key=" "$entry" || fail "the entry has no untranslated $key"
        grep -q "^$key\[$language\]=." "$entry" || fail "the entry has no $key[$language]"
    done
    ! grep -q "^Name\[" "$entry" || fail "the entry translates the program's name"
    for element in summary p li developer_name; do
        english=$(grep -c "<$element>" "$metainfo")
        translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo")
        [ "$english" -gt 0 ] && [ "$translated" = "$english" ] ||
            fail "the metainfo has $english <$element> and $translated in $language"
    done
    ! grep -q "<name xml:lang=" "$metainfo" || fail "the metainfo translates the program's name"
    [ "$failed" = 0 ] && echo "ok: $language: $(grep "^GenericName\[$language\]=" "$entry")"
done
exit "$failed"

#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage), from a copy
# of the source tree, with nocheck: the suite has run every test already, and
# the build must then make none. Lints the package; checks what it holds and
# depends on; unpacks it into a scratch root, validates the desktop files
# there, composes the software-centre catalogue from it, and starts the
# installed game to its window on an X server of its own.
#   package_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
id=nl.plompwissel.plompwissel
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$scratch/src"
tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude='./obj-*' --exclude=node_modules -cf - . | tar -C "$scratch/src" -xf -
(cd "$scratch/src" && find . -type f -printf '%P\n' | sort) >"$scratch/sources"
echo "building with DEB_BUILD_OPTIONS=nocheck and the nocheck profile: the suite has run the tests"
# PLOMP_BUILD_NICE: how far the build gives way to other work (the test command's stages).
(cd "$scratch/src" && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" nice -n "${PLOMP_BUILD_NICE:-0}" \
    dpkg-buildpackage -us -uc -b -Pnocheck \
    >"$scratch/build.log" 2>&1) || { tail -n 60 "$scratch/build.log"; fail "dpkg-buildpackage failed"; }
tests_built=$(find "$scratch/src" -path "$scratch/src/obj-*" -type f -executable \( -name '*_tests' -o -name 'tst_*' \))
[ -z "$tests_built" ] || fail "the nocheck build made tests: $tests_built"
if grep -q 'Test #' "$scratch/build.log"; then fail "the nocheck build ran tests"; fi
# What the build leaves in the tree is what .gitignore names.
leftovers=$(cd "$scratch/src" && git init -q && git ls-files --others --exclude-standard | sort |
    comm -13 "$scratch/sources" - | grep -v '^\.git/' || true)
[ -z "$leftovers" ] || fail "the package build leaves files that .gitignore does not name: $leftovers"
debs=("$scratch"/plompwissel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb was built"
deb=${debs[0]}
echo "built $(basename "$deb")"

# lintian: no error and no warning; the informational tags are listed.
lintian --pedantic --info "$scratch"/plompwissel_*.changes >"$scratch/lintian.log" 2>&1 || true
cat "$scratch/lintian.log"
! grep -qE '^[EW]: ' "$scratch/lintian.log" || fail "lintian reports errors or warnings"

contents=$(dpkg-deb -c "$deb")
for path in usr/games/plompwissel \
            "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            usr/share/man/man6/plompwissel.6.gz \
            usr/share/man/nl/man6/plompwissel.6.gz \
            usr/share/man/fr/man6/plompwissel.6.gz \
            usr/share/man/de/man6/plompwissel.6.gz \
            usr/share/doc/plompwissel/copyright \
            "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    grep -qE " \./$path\$" <<<"$contents" || fail "the package lacks /$path"
done
for size in 16 32 48 64 128 256; do
    grep -qE " \./usr/share/icons/hicolor/${size}x${size}/apps/$id.png\$" <<<"$contents" ||
        fail "the package lacks the ${size} px icon"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libc6 fonts-liberation qt6-qpa-plugins; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "it does not recommend qt6-wayland"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
# man follows the locale to the page in its language, and to the English one otherwise.
for language in nl fr de en; do
    page=$(MANPATH=$root/usr/share/man man -L "$language" -w plompwissel)
    case $language in
        en) wanted=$root/usr/share/man/man6/plompwissel.6.gz ;;
        *) wanted=$root/usr/share/man/$language/man6/plompwissel.6.gz ;;
    esac
    [ "$page" = "$wanted" ] || fail "man -L $language finds $page"
done
if readelf -d "$root/usr/games/plompwissel" | grep -E 'RUNPATH|RPATH'; then fail "the game has a library search path"; fi
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
for size in 16 32 48 64 128 256; do
    [ "$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | cut -d, -f2)" = " $size x $size" ] ||
        fail "the $size px icon has another size"
done

# What GNOME Software and Discover read: the component, with its icons.
appstreamcli compose --no-color --origin=plompwissel --result-root="$scratch/catalogue" "$root" \
    >"$scratch/compose.log" 2>&1 || { cat "$scratch/compose.log"; fail "appstreamcli compose failed"; }
cat "$scratch/compose.log"
catalogue=$(zcat "$scratch/catalogue/usr/share/swcatalog/xml/plompwissel.xml.gz")
grep -q "<id>$id</id>" <<<"$catalogue" || fail "the catalogue lacks the component"
grep -q '<icon type="cached" width="64" height="64">' <<<"$catalogue" || fail "the catalogue has no 64 px icon"
grep -q "<project_license>MIT</project_license>" <<<"$catalogue" || fail "the catalogue names no licence"

"$here/../with_xvfb.sh" "$here/../window_appears.sh" "$root/usr/games/plompwissel"
echo "the installed game opened its window"

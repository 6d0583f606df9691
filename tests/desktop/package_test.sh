#!/usr/bin/env bash
# Builds the Debian package from a finished build folder, checks what it
# holds and what it depends on, unpacks it into a scratch root, validates the
# desktop files installed there and starts the installed program to its
# window on a virtual display.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
id=nl.plompwissel.Plompwissel
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "built $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/plompwissel \
            "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/32x32/apps/$id.png"; do
    grep -qE " \./$path\$" <<<"$contents" || fail "the package lacks /$path"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# libqt6widgets6 and libc6 come from shlibdeps; the others are named.
for package in libqt6widgets6 libc6 fonts-liberation qt6-qpa-plugins; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
[ "$(file -b "$scratch/root/usr/share/icons/hicolor/32x32/apps/$id.png" | cut -d, -f2)" = " 32 x 32" ] ||
    fail "the icon is not 32 x 32"

"$here/with_xvfb.sh" "$here/window_appears.sh" "$scratch/root/usr/bin/plompwissel"
echo "the installed program opened its window"

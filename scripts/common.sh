# Shared by the run and test scripts: where the sources are, and how the
# Debian packages a build needs get onto the machine.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)
# How far the builds give way to other work (a niceness): scripts/test has
# them give way to the tests that play a program at a person's pace.
PLOMP_BUILD_NICE=${PLOMP_BUILD_NICE:-0}

# Installs whichever of the named Debian packages are missing. Uses sudo
# when not root. Does nothing (and asks nothing) when all are there.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command as root: through sudo when not root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive "$@"
    else
        sudo DEBIAN_FRONTEND=noninteractive "$@"
    fi
}

# What building the program takes.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev fonts-liberation fontconfig librsvg2-bin gettext appstream)

# What building the page takes: Debian's emscripten, and fonttools to cut the
# fonts down (woff2 needs brotli).
WEB_PACKAGES=(emscripten cmake make nodejs fonts-liberation fonttools python3-brotli python3 librsvg2-bin)

# What building the Windows program and its installer takes: Debian's
# mingw-w64 and NSIS, and the icon's tools.
WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64 librsvg2-bin icoutils nsis python3)

# Configures and builds one build folder: build_tree DIR [cmake options...]
build_tree() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    nice -n "$PLOMP_BUILD_NICE" cmake --build "$dir" --parallel "$JOBS"
}

# Builds the page with emscripten's CMake toolchain: build_page DIR, which
# then holds exactly what a static host serves, index.html first. The build
# itself (and the engine the page's tests use) is in build/page.
build_page() {
    local dir=$1
    # Debian's emscripten runs its tools on node with Debian's node modules.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    rm -rf "$dir"
    emcmake cmake -S "$ROOT" -B "$ROOT/build/page" -DCMAKE_BUILD_TYPE=Release -DPLOMP_PAGE_DIR="$dir" >/dev/null
    nice -n "$PLOMP_BUILD_NICE" cmake --build "$ROOT/build/page" --parallel "$JOBS"
}

# Cross-compiles the Windows program with mingw-w64 into build/windows-tree
# and puts plompwissel.exe and its installer, plompwissel-setup.exe, in
# build/windows.
build_windows() {
    build_tree "$ROOT/build/windows-tree" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release
    local out=$ROOT/build/windows exe=$ROOT/build/windows-tree/windows/plompwissel.exe
    mkdir -p "$out"
    cp "$exe" "$out/"
    local version
    version=$(sed -n 's/^project(plompwissel VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
    nice -n "$PLOMP_BUILD_NICE" makensis -V2 -DVERSION="$version" -DEXE="$exe" \
        -DICON="$ROOT/build/windows-tree/windows/plompwissel.ico" -DFINISH="$ROOT/build/windows-tree/windows/finish.bmp" \
        -DOUT="$out/plompwissel-setup.exe" \
        "$ROOT/windows/installer.nsi"
}

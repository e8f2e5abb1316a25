#!/usr/bin/env bash
# Builds the browser build's libraries once, from Debian's source packages, with emscripten:
#   tools/web/build_deps.sh DIR
# SDL2 (its Emscripten back end), Bullet, Recast/Detour and FreeType go into DIR/prefix; the
# header-only libraries (nlohmann-json, GLM, stb) are linked there from the desktop's Debian packages.
# The sources come through a private apt configuration under DIR/apt whose deb-src entries name the
# archives the machine's apt already uses (tools/web/deb_src_entries.py), so nothing of the system's
# apt is changed and no mirror is written down here. Nothing is downloaded from anywhere else.
# A second run with the same recipe does nothing (DIR/prefix/.recipe holds this file's checksum).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=${JOBS:-2}
prefix=$dir/prefix
recipe=$(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)
if [[ -f $prefix/.recipe && $(cat "$prefix/.recipe") == "$recipe" ]]; then
    exit 0
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
started=$SECONDS

# ---- the sources, through apt's own client ----
apt_dir=$dir/apt
rm -rf "$apt_dir" "$dir/src" "$dir/build" "$prefix"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$dir/src" "$dir/build"
python3 "$here/deb_src_entries.py" >"$apt_dir/sources/deb-src.sources"
apt_options=(-o "Dir::Etc::sourcelist=-" -o "Dir::Etc::sourceparts=$apt_dir/sources"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)")
log=$dir/build.log
: >"$log"
run() {
    if ! "$@" >>"$log" 2>&1; then
        echo "web deps: failed: $*" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
}
echo "web deps: fetching the source packages (log: $log)"
run apt-get "${apt_options[@]}" update
packages=(libsdl2 bullet recastnavigation freetype)
(cd "$dir/src" && run apt-get "${apt_options[@]}" source "${packages[@]}")
source_of() {
    find "$dir/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1
}

# ---- the builds ----
cmake_build() {
    local name=$1 source=$2
    shift 2
    echo "web deps: building $name"
    run emcmake cmake -S "$source" -B "$dir/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    run cmake --build "$dir/build/$name" -j "$jobs"
    run cmake --install "$dir/build/$name"
}
cmake_build sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_build bullet "$(source_of bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF
cmake_build recast "$(source_of recastnavigation)" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF
cmake_build freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# ---- the header-only libraries, from the desktop's packages ----
for header_dir in nlohmann glm stb; do
    if [[ ! -d /usr/include/$header_dir ]]; then
        echo "web deps: /usr/include/$header_dir is missing (tools/deps.sh installs it)" >&2
        exit 1
    fi
    ln -sfn "/usr/include/$header_dir" "$prefix/include/$header_dir"
done

rm -rf "$dir/build" "$dir/src"
echo "$recipe" >"$prefix/.recipe"
echo "web deps: built in $((SECONDS - started)) s into $prefix"

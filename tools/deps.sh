#!/usr/bin/env bash
# The Debian packages Velmora needs to build, test and run, and the one place
# that checks for them and installs what is missing.
#
#   tools/deps.sh            install the missing packages (apt-get update first
#                            only when something is missing)
#   tools/deps.sh --update   always run apt-get update once, then install
#   tools/deps.sh --check    list the missing packages; exit 1 if any
#   tools/deps.sh --list     print the package list
#   tools/deps.sh --art      also the art pipeline's Blender (make art only; neither make play nor
#                            make test needs it, as its outputs are committed)
#   tools/deps.sh --web      also the browser build's packages (make web, its checks in CI)
set -euo pipefail

PACKAGES=(
    # toolchain
    build-essential cmake ninja-build pkg-config git ccache python3 clang-format
    # engine
    libbullet-dev librecast-dev nlohmann-json3-dev libglm-dev libstb-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # fuzzing (make fuzz): clang with the libFuzzer and sanitizer runtimes
    clang libclang-rt-14-dev
    # desktop front end
    libsdl2-dev libopenal-dev libfreetype-dev libgl-dev fonts-dejavu-core
    # the front end's checks in a virtual display with the software renderer
    xvfb xdotool libgl1-mesa-dri
    # the window tests look at the virtual screen as a person would (xwd)
    x11-apps
)

# Only for make art: the content pipeline's modelling, texture and light baking (tools/art/).
ART_PACKAGES=(blender python3-numpy)

# The browser build (make web): emscripten, dpkg-dev to unpack the libraries' Debian source packages,
# and Chromium (headless, WebGL 2 on its software renderer) with node and npm for its checks.
WEB_PACKAGES=(emscripten dpkg-dev chromium nodejs)

missing_packages() {
    local pkg status
    for pkg in "${PACKAGES[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        if [[ "$status" != "install ok installed" ]]; then
            echo "$pkg"
        fi
    done
    # npm comes in its own Debian package, or with a nodejs from elsewhere.
    if [[ " ${PACKAGES[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null 2>&1; then
        echo npm
    fi
}

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "deps: need root to run '$*' and sudo is not installed" >&2
        echo "deps: run this script as root, or install sudo" >&2
        exit 1
    fi
}

apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -q "$@"
}

mode=install
update=false
for arg in "$@"; do
    case "$arg" in
        --update) update=true ;;
        --check) mode=check ;;
        --list) mode=list ;;
        --art) PACKAGES+=("${ART_PACKAGES[@]}") ;;
        --web) PACKAGES+=("${WEB_PACKAGES[@]}") ;;
        *)
            echo "usage: $0 [--update] [--art] [--web] [--check | --list]" >&2
            exit 2
            ;;
    esac
done

if [[ $mode == list ]]; then
    printf '%s\n' "${PACKAGES[@]}"
    exit 0
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "deps: dpkg-query not found; this script expects Debian 12" >&2
    exit 1
fi

mapfile -t missing < <(missing_packages)

if [[ $mode == check ]]; then
    if ((${#missing[@]})); then
        printf 'missing: %s\n' "${missing[*]}"
        exit 1
    fi
    exit 0
fi

if $update; then
    apt_get update
fi
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "deps: installing ${missing[*]}"
if ! $update; then
    # A fresh machine may have no package lists at all, or stale ones.
    apt_get update
fi
# The install is long and chatty; its log is shown only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! apt_get install -y --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "deps: apt-get install failed" >&2
    exit 1
fi

mapfile -t still_missing < <(missing_packages)
if ((${#still_missing[@]})); then
    echo "deps: still missing after install: ${still_missing[*]}" >&2
    exit 1
fi

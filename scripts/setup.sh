# shellcheck shell=bash
# What ./play, ./check and .ci/run share: installing packages, building and testing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints those of the packages given that are not installed. It asks dpkg once, since each question is slow.
missing_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    printf '%s\n' "$@" | grep -Fxv "$installed" || true
}

# Installs what is missing of scripts/packages.txt and of the packages given.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    wanted+=("$@")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Install its equivalents of: ${wanted[*]}" >&2
        return
    fi
    mapfile -t missing < <(missing_packages "${wanted[@]}")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install them as root." >&2 && return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 || echo "Going on with the package lists at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE OPTIONS]
configure() {
    cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
}

# build PRESET [TARGET]
build() {
    [[ -f $root/build/$1/build.ninja ]] || configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}" >&2
}

# run_tests PRESET [CTEST OPTIONS]
run_tests() (
    cd "$root" || exit
    unset DISPLAY WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    ctest --parallel "$(nproc)" --no-tests=error --preset "$@"
)

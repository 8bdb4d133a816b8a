# Shared by play.sh and test.sh, which source it from the project's root.

# Installs whatever packages.txt names and this machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo here. Install them as root, then try again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: progress goes to standard error, so that a program's own output stays clean.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" --target "${2:-all}" >&2
}

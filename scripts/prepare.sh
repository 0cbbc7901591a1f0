# What the scripts share: installing the missing packages, and building.
# Source it with `root` set to the top of the repository.

listed_packages() {
    sed 's/#.*//' "$root/packages.txt" | xargs -n 1
}

missing_packages() {
    local package
    for package in $(listed_packages); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        # Nothing can be checked here, so say what is needed until a build has been configured.
        if ! compgen -G "$root/build/*/build.ninja" >/dev/null; then
            echo "This is not a Debian system. Install your system's equivalents of these packages:" >&2
            listed_packages | xargs | fold -s -w 100 >&2
        fi
        return
    fi

    local missing sudo=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -eq 0 ] && return

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset") >&2
    ninja -C "$root/build/$preset" "$@" >&2
}

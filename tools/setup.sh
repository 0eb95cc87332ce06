# Shared by ./play and ./check: installs what is missing and builds the release preset.
# Sourced from the project's root.

# Installs what packages.txt names and the extra packages given, if any are missing.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt${*:+ and $*} yourself." >&2
        return
    fi
    local wanted installed missing as_root=()
    wanted=$( (grep -vE '^(#|$)' packages.txt; printf '%s\n' "$@") | grep . | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root: run this as root once, or install sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds the given targets of the release preset.
build_release() {
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release --target "$@"
}

# Shared settings of the Windows cross-build scripts (sourced, not run).
# The cache lives outside the checkout: the Qt build is large and survives clean clones.
QUILLBOX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CACHE="${QUILLBOX_WINDOWS_CACHE:-$HOME/.cache/quillbox-windows}"
PREFIX="$CACHE/prefix"
STAMPS="$PREFIX/stamps"
LOGS="$CACHE/logs"
SRC_CACHE="$CACHE/src"
TOOLCHAIN="$QUILLBOX_ROOT/cmake/mingw-w64-x86_64.cmake"
TRIPLE=x86_64-w64-mingw32
export QUILLBOX_WINDOWS_PREFIX="$PREFIX"
mkdir -p "$PREFIX" "$STAMPS" "$LOGS" "$SRC_CACHE"

log() { printf '[%s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

sha_of_files() { cat "$@" | sha256sum | cut -d' ' -f1; }

# A step is done when its stamp holds the key of its inputs.
stamp_matches() { [ -f "$STAMPS/$1" ] && [ "$(cat "$STAMPS/$1")" = "$2" ]; }
write_stamp() { printf '%s\n' "$2" > "$STAMPS/$1.tmp" && mv "$STAMPS/$1.tmp" "$STAMPS/$1"; }

# Downloads a Debian source package into the cache unless its .dsc is already there.
fetch_debian_source() {
    local package="$1"
    if ! ls "$SRC_CACHE/${package}"_*.dsc >/dev/null 2>&1; then
        log "downloading the Debian source of $package"
        (cd "$SRC_CACHE" && apt-get source --download-only "$package")
    fi
    ls "$SRC_CACHE/${package}"_*.dsc | sort -V | tail -1
}

# Unpacks a Debian source package (with Debian's patches, then ours) into dest, again only
# when one of them changed. The .dsc holds the checksums of the package's tarballs.
unpack_debian_source() {
    local dsc="$1" dest="$2"
    shift 2
    local key
    key="$(sha_of_files "$dsc" "$@")"
    if [ -f "$dest/.unpacked" ] && [ "$(cat "$dest/.unpacked")" = "$key" ]; then
        return 0
    fi
    rm -rf "$dest"
    mkdir -p "$(dirname "$dest")"
    dpkg-source --no-check -x "$dsc" "$dest" >/dev/null
    local patch
    for patch in "$@"; do
        patch -d "$dest" -p1 --forward --quiet < "$patch"
    done
    printf '%s\n' "$key" > "$dest/.unpacked"
}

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
# when one of them changed. The .dsc holds the checksums of the package's tarballs. An existing
# tree is brought up to date file by file: unchanged files keep their times, so a build folder
# over it rebuilds only what a changed patch touched.
unpack_debian_source() {
    local dsc="$1" dest="$2"
    shift 2
    local key
    key="$(sha_of_files "$dsc" "$@")"
    if [ -f "$dest/.unpacked" ] && [ "$(cat "$dest/.unpacked")" = "$key" ]; then
        return 0
    fi
    local fresh="$dest.new"
    rm -rf "$fresh"
    mkdir -p "$(dirname "$dest")"
    dpkg-source --no-check -x "$dsc" "$fresh" >/dev/null
    local patch
    for patch in "$@"; do
        patch -d "$fresh" -p1 --forward --quiet < "$patch"
    done
    if [ -d "$dest" ]; then
        python3 - "$fresh" "$dest" <<'PY'
import filecmp, os, shutil, sys
fresh, dest = sys.argv[1], sys.argv[2]
wanted = set()
for folder, _, files in os.walk(fresh):
    relative = os.path.relpath(folder, fresh)
    os.makedirs(os.path.join(dest, relative), exist_ok=True)
    for name in files:
        path = os.path.normpath(os.path.join(relative, name))
        wanted.add(path)
        source, target = os.path.join(fresh, path), os.path.join(dest, path)
        if os.path.islink(source) or not os.path.isfile(target) or \
                not filecmp.cmp(source, target, shallow=False):
            if os.path.lexists(target):
                os.remove(target)
            shutil.copy(source, target, follow_symlinks=False)  # a new time: rebuilt
for folder, _, files in os.walk(dest):
    for name in files:
        path = os.path.normpath(os.path.join(os.path.relpath(folder, dest), name))
        if path not in wanted and path != ".unpacked":
            os.remove(os.path.join(dest, path))
PY
        rm -rf "$fresh"
    else
        mv "$fresh" "$dest"
    fi
    printf '%s\n' "$key" > "$dest/.unpacked"
}

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from a built tree in a scratch folder and checks it as
# a distribution would: lintian finds no error and no warning; the AppStream
# metadata and the desktop file it names are valid (offline: the web page and the
# screenshot are not fetched); the program is hardened (stack protector, fortified
# libc calls, relocations read-only and bound at start).
# Usage: check_package.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not make the package"; }
debs=("$work"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no .deb"
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Version Depends

# Info tags are shown for the record; errors and warnings fail.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate-tree --no-net --strict "$root" || fail "AppStream metadata not valid"

exe=$root/usr/bin/potemachi
readelf -d "$exe" | grep -Eq 'BIND_NOW|FLAGS.*\bNOW\b' || fail "not linked with -z now"
readelf -lW "$exe" | grep -q GNU_RELRO || fail "not linked with -z relro"
symbols=$(nm -D "$exe")
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "no stack protector"
# A libc call whose bounds the compiler proves safe stays a plain call, so the
# program need not import any __*_chk function; what shows the checks are on is
# that every source was compiled with them.
sources=$(grep -c '"command"' "$build/compile_commands.json")
unfortified=$(grep '"command"' "$build/compile_commands.json" | grep -vc -- '-D_FORTIFY_SOURCE=[1-9]' || true)
[ "$sources" -gt 0 ] && [ "$unfortified" -eq 0 ] ||
    fail "$unfortified of $sources sources compiled without _FORTIFY_SOURCE"
fortified=$(grep -Eo '__[a-z0-9_]+_chk(@|$)' <<<"$symbols" | tr -d @ | sort -u || true)
echo "hardened: BIND_NOW, RELRO, __stack_chk_fail; _FORTIFY_SOURCE in all $sources sources;" \
    "fortified calls:" ${fortified:-none needing a run-time check}
echo "OK"

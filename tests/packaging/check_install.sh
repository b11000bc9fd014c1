#!/usr/bin/env bash
# The install as a packager and a desktop see it: every file in its place under a temporary
# prefix, the desktop entry and the metainfo valid, and the desktop entry starting the game in
# its own data folder.
#   check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quorvane share/applications/quorvane.desktop share/icons/hicolor/scalable/apps/quorvane.svg \
    share/metainfo/io.github.quorvane.quorvane.metainfo.xml share/man/man6/quorvane.6 share/doc/quorvane/LICENSE \
    share/quorvane/media/Quor8.Mid share/quorvane/media/Quor1.Wav; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

entry="$prefix/share/applications/quorvane.desktop"
metainfo="$prefix/share/metainfo/io.github.quorvane.quorvane.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
fi
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"
if command -v groff >/dev/null; then
  warnings="$(groff -man -ww -z "$prefix/share/man/man6/quorvane.6" 2>&1)"
  [ -z "$warnings" ] || fail "the man page: $warnings"
fi

# The entry's Exec line as a launcher reads it: the string escapes first, then the quoting,
# whose rules inside double quotes are the shell's.
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
exec_line="${exec_line//\\\\/\\}"
eval "command_line=($exec_line)"

# A stand-in for the game that tells where it was started.
mkdir -p "$work/stand-in" "$work/home" "$work/elsewhere"
printf '#!/bin/sh\npwd >"%s"\n' "$work/started-in" >"$work/stand-in/quorvane"
chmod +x "$work/stand-in/quorvane"
launch() {
  rm -f "$work/started-in"
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" PATH="$work/stand-in:$PATH" "$@" "${command_line[@]}")
  cat "$work/started-in" 2>/dev/null || echo "nowhere"
}
[ "$(launch)" = "$work/home/.local/share/quorvane" ] || fail "the entry does not start in ~/.local/share/quorvane"
[ "$(launch env XDG_DATA_HOME="$work/data")" = "$work/data/quorvane" ] ||
  fail "the entry does not start in \$XDG_DATA_HOME/quorvane"
# A data folder that cannot be made still starts the game.
touch "$work/blocked"
[ "$(launch env XDG_DATA_HOME="$work/blocked" 2>/dev/null)" = "$work/elsewhere" ] || fail "the entry does not start the game"

[ "$failed" = 0 ] && echo "the install is complete"
exit "$failed"

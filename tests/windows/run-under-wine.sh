#!/usr/bin/env bash
# Runs one Windows test program under Wine: ctest calls it with the program and its arguments.
#   DIENSTBOGEN_WINDOWS_PREFIX  the folder with the Windows Qt (scripts/windows-prefix), whose DLLs the program loads
# Each run gets a Wine prefix and a home folder of its own (wineboot links the Windows "Documents" into $HOME: no
# test may write into the real home). Wine hands no QT_* variable of Linux to a Windows program; it hands WINEQT_*
# on as QT_*. QtTest writes to the debugger's output on Windows unless told to use the standard error.
set -euo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dienstbogen-wine.XXXXXX")
export WINEPREFIX=$scratch/wine HOME=$scratch/home WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME" "$WINEPREFIX"
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

windows_path() { echo "Z:${1//\//\\}"; }
mingw_libraries=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(windows_path "$DIENSTBOGEN_WINDOWS_PREFIX/bin");$(windows_path "$mingw_libraries");$(windows_path /usr/x86_64-w64-mingw32/lib)"
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_' || true)
export WINEQT_PLUGIN_PATH=$(windows_path "$DIENSTBOGEN_WINDOWS_PREFIX/plugins")
export WINEQT_FORCE_STDERR_LOGGING=1
# The offscreen platform draws with the fonts of one folder: Liberation Sans, Arial's metrics, alone, so that a font
# asked for by name finds it.
mkdir -p "$scratch/fonts"
ln -s /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$scratch/fonts/"
export WINEQT_QPA_FONTDIR=$(windows_path "$scratch/fonts")

wineserver -p
wineboot -i >/dev/null 2>&1
status=0
wine "$@" || status=$?
exit $status

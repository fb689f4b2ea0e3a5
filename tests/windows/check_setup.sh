#!/usr/bin/env bash
# Installs the Windows setup silently under Wine, as a user without administrator rights would, and checks what it
# did: the files in %LOCALAPPDATA%\Programs\Dienstbogen, the Start menu entry and the uninstall key; that the
# installed program starts; that the uninstaller refuses while the program runs and then removes program, entry
# and key and keeps the documents folder with the user's data.
#   check_setup.sh SETUP.exe PREFIX
# PREFIX is the Windows Qt's folder (scripts/windows-prefix): the program starts with its offscreen platform, as
# there is no display here; everything else it loads is what the setup installed.
set -euo pipefail
setup=$1
prefix=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dienstbogen-setup.XXXXXX")
export WINEPREFIX=$scratch/wine HOME=$scratch/home WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME" "$WINEPREFIX"
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wineserver -p
wineboot -i >/dev/null 2>&1
user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
profile=$WINEPREFIX/drive_c/users/$user
installed=$profile/AppData/Local/Programs/Dienstbogen
link="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dienstbogen.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dienstbogen'

wine "$setup" /S || fail "the setup ended with $?"
for file in dienstbogen.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll libstdc++-6.dll \
    libgcc_s_seh-1.dll libwinpthread-1.dll qt.conf plugins/platforms/qwindows.dll \
    plugins/styles/qwindowsvistastyle.dll translations/qtbase_de.qm Lizenzen/libxlsxwriter.txt Lizenzen/zlib.txt \
    Deinstallieren.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $file"
done
[ -f "$link" ] || fail "no Start menu entry"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall key"
echo "installed: files, Start menu entry and uninstall key"

# The installed program starts and makes its database in the user's documents folder.
documents=$(wine cmd /c 'echo %USERPROFILE%\Documents' 2>/dev/null | tr -d '\r')
documents=$(winepath -u "$documents" 2>/dev/null)
WINEQT_QPA_PLATFORM=offscreen WINEQT_PLUGIN_PATH="Z:${prefix//\//\\}\\plugins" wine "$installed/dienstbogen.exe" &
program_pid=$!
for _ in $(seq 60); do
    [ -f "$documents/Dienstbogen.dbs" ] && break
    sleep 0.5
done
[ -f "$documents/Dienstbogen.dbs" ] || fail "the installed program made no database in $documents"
kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended at once"
echo "started: $documents/Dienstbogen.dbs"

# While it runs, the uninstaller refuses and removes nothing (run in place, so that its exit code is its own).
instdir=$(winepath -w "$installed" 2>/dev/null)
if wine "$installed/Deinstallieren.exe" /S "_?=$instdir"; then
    fail "the uninstaller went on while the program runs"
fi
[ -f "$installed/dienstbogen.exe" ] && [ -f "$link" ] || fail "the refused uninstall removed files"
echo "refused while running"

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
# The uninstaller runs from a copy of itself in the temporary folder, so that it can remove itself: it is done
# when the folder is gone.
wine "$installed/Deinstallieren.exe" /S
for _ in $(seq 60); do
    [ -e "$installed" ] || break
    sleep 0.5
done
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . -type f | head -3)"
[ ! -e "$link" ] || fail "the uninstaller left the Start menu entry"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller left the uninstall key"
fi
[ -f "$documents/Dienstbogen.dbs" ] || fail "the uninstaller removed the user's data"
echo "uninstalled: program, entry and key gone, documents kept"

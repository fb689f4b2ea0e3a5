#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and builds the Debian package with CPack, as the README tells a user
# to, and checks what a desktop needs: the program in bin, the menu entry, every icon of the hicolor theme and the
# AppStream file where the desktop looks for them, each file valid and pointing at the others, the copyright,
# changelog and manual page where Debian keeps them, and a package that holds exactly these files, depends on every
# library the program loads and passes lintian. Needs no root.
# Usage: check_package.sh <build dir> <source dir>
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
cmake=${CMAKE_COMMAND:-cmake}
cpack=${CPACK_COMMAND:-cpack}

program=dienstbogen
app_id=de.dienstbogen.Dienstbogen
icon=dienstbogen
png_sizes=(16 24 32 48 64 128 256)
# Loaded at run time (platform plug-in, SVG icon engine, fonts, Qt's German texts), so no library scan finds them.
declared_depends=(fonts-liberation qt6-qpa-plugins libqt6svg6 qt6-translations-l10n)

for tool in "$cmake" "$cpack" desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps dpkg-architecture file objdump \
    lintian; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/packages.sh installs it)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expected="$scratch/expected"
{
    echo "bin/$program"
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/icons/hicolor/scalable/apps/$icon.svg"
    echo "share/doc/$program/copyright"
    echo "share/doc/$program/changelog.gz"
    echo "share/man/man1/$program.1.gz"
    for size in "${png_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$icon.png"
    done
} | sort >"$expected"

# --- the install, into a DESTDIR under /usr as the package has it
root="$scratch/root"
if ! DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install stopped"
    exit 1
fi
(cd "$root/usr" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/installed"
diff -u --label expected --label installed "$expected" "$scratch/installed" || fail "installed files differ (above)"

usr="$root/usr"
if [ -f "$usr/bin/$program" ]; then
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
    file -b "$usr/bin/$program" | grep -q '^ELF ' || fail "bin/$program is not an ELF program"
fi
svg="$usr/share/icons/hicolor/scalable/apps/$icon.svg"
if [ -f "$svg" ]; then
    file -b "$svg" | grep -q '^SVG ' || fail "$icon.svg is not an SVG image"
    cmp -s "$svg" "$source_dir/app/widgets/icons/$icon.svg" || fail "$icon.svg is not the window's icon"
fi
for size in "${png_sizes[@]}"; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || continue
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "${size}x${size}/apps/$icon.png is $(file -b "$png")"
done

desktop="$usr/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
    grep -qx "Exec=$program\( .*\)\?" "$desktop" || fail "the desktop entry does not start $program"
    grep -qx "Icon=$icon" "$desktop" || fail "the desktop entry does not name the icon $icon"
fi
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the AppStream file does not launch $app_id.desktop"
    grep -q "<binary>$program</binary>" "$metainfo" || fail "the AppStream file does not provide $program"
fi

# --- the Debian package, built by CPack from the build's own configuration into the scratch folder
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$scratch/deb/${program}_${version}_$(dpkg --print-architecture).deb"
if ! (cd "$scratch" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1); then
    cat "$scratch/cpack.log"
    find "$scratch/deb" -name '*.log' -exec cat {} +
    echo "FAIL: cpack -G DEB stopped"
    exit 1
fi
if [ ! -f "$deb" ]; then
    ls "$scratch/deb"
    echo "FAIL: no package named $(basename "$deb")"
    exit 1
fi

dpkg-deb -c "$deb" >"$scratch/contents"
grep -v '^d' "$scratch/contents" | awk '{print $6}' | sed 's|^\./usr/||' | sort >"$scratch/packaged"
diff -u --label expected --label packaged "$expected" "$scratch/packaged" || fail "packaged files differ (above)"
not_root=$(awk '$2 != "root/root" {print $6}' "$scratch/contents")
[ -z "$not_root" ] || fail "not owned by root/root: $not_root"
grep -q "^-rwxr-xr-x .* \./usr/bin/$program$" "$scratch/contents" || fail "usr/bin/$program is not -rwxr-xr-x"

control=$(dpkg-deb -I "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$control")
[ -n "$depends" ] || fail "the package has no Depends line: $control"
# Each library the program loads must come from a package in Depends with the version dpkg-shlibdeps found.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
library_packages=()
for soname in $(objdump -p "$usr/bin/$program" | awk '$1 == "NEEDED" {print $2}'); do
    owner=$(dpkg-query -S "*/$multiarch/$soname" 2>/dev/null | sed -n '1s/:.*//p') || true
    [ -n "$owner" ] || { fail "no Debian package ships $soname"; continue; }
    library_packages+=("$owner")
done
printf '%s\n' "${library_packages[@]}" | grep -qx libqt6widgets6 || fail "the program links no Qt 6 Widgets library"
mapfile -t depends_entries < <(sed 's/, /\n/g' <<<"$depends")
depends_on() # package, and "versioned" when the entry must carry the version dpkg-shlibdeps found
{
    local entry
    for entry in "${depends_entries[@]}"; do
        case "$entry" in
        "$1 (>= "*")") return 0 ;;
        "$1") [ "${2:-}" != versioned ] && return 0 ;;
        esac
    done
    return 1
}
for package in $(printf '%s\n' "${library_packages[@]}" | sort -u); do
    depends_on "$package" versioned || fail "Depends lacks $package (>= version): $depends"
done
for package in "${declared_depends[@]}"; do
    depends_on "$package" || fail "Depends lacks $package: $depends"
done

# Debian's own check of the package: any error or warning fails (it says, on stderr, that root should not run it).
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed and packaged: $(wc -l <"$expected") files; Depends: $depends"

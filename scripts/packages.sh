# Installs the Debian packages the build and the tests need, when any of them is missing.
# Sourced by scripts/run, scripts/test and scripts/windows-build.

DIENSTBOGEN_PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins
    libsqlitecpp-dev libsqlite3-dev
    libxlsxwriter-dev                           # the spreadsheet export
    fonts-liberation
    poppler-utils
    libreoffice-calc-nogui                      # reads the spreadsheet export back in the tests
    locales                                     # the German locale the spreadsheet test makes with localedef
    sqlite3                                     # the benchmark's backup and restore floors
    clang-format                                # the formatting check
    faketime                                    # the window tests with the system's clock on an awkward day
    desktop-file-utils appstream dpkg-dev file  # the packaging check: validators, dpkg-shlibdeps and what CPack runs
    lintian                                     # the packaging check: Debian's check of the package
)

# The Windows build: the MinGW cross compiler, Wine for its tests, NSIS for its setup, the icons' drawing, and what
# scripts/windows-prefix needs to build Qt and SQLite from Debian's sources.
DIENSTBOGEN_WINDOWS_PACKAGES=(
    "${DIENSTBOGEN_PACKAGES[@]}"
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
    wine wine64
    nsis zip
    librsvg2-bin icoutils
    ninja-build tcl xz-utils
    zlib1g-dev                                  # its version names the zlib scripts/windows-xlsx-prefix builds
)

# Installs the packages named, or DIENSTBOGEN_PACKAGES when none is named.
install_missing_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${DIENSTBOGEN_PACKAGES[@]}")
    local missing=()
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing, and without root or sudo they cannot be installed here:" >&2
            echo "  apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which std::thread needs).
# DIENSTBOGEN_WINDOWS_PREFIX is the folder with Qt, SQLite and SQLiteCpp built for Windows (scripts/windows-prefix):
# a cache variable, taken from the environment variable of that name at the first configure.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT DIENSTBOGEN_WINDOWS_PREFIX AND DEFINED ENV{DIENSTBOGEN_WINDOWS_PREFIX})
    set(DIENSTBOGEN_WINDOWS_PREFIX "$ENV{DIENSTBOGEN_WINDOWS_PREFIX}" CACHE PATH
        "Qt, SQLite and SQLiteCpp built for Windows (scripts/windows-prefix)")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DIENSTBOGEN_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH ${DIENSTBOGEN_WINDOWS_PREFIX} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

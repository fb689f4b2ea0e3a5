#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it with the repository's
# .clang-format, and names each such file. Checks the files git knows, committed or new and not ignored; outside
# a git work tree, the C++ files of the source folders.
# Usage: check_format.sh <source dir>
set -euo pipefail
cd "$1"
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "missing tool: $clang_format (scripts/packages.sh installs it)"; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t listed < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t listed < <(find app bench calendar core storage tests -name '*.cpp' -o -name '*.h')
fi
files=()
for file in "${listed[@]}"; do
    [ -f "$file" ] && files+=("$file") # a file deleted in the work tree is still listed until committed
done
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found in $PWD"; exit 1; }

# One run over all files; each difference is reported as "file:line:col: error: code should be clang-formatted".
if ! report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1); then
    unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
    if [ -n "$unformatted" ]; then
        sed 's/^/not formatted: /' <<<"$unformatted"
        echo "clang-format -i on these files formats them."
    else
        echo "$report"
    fi
    exit 1
fi
echo "${#files[@]} files formatted"

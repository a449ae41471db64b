#!/usr/bin/env bash
# Checks that every source file includes what it uses: each .cpp of the tree
# is compiled alone, and each .h alone as the only line of a file
# (`#include "x.h"`), with the flags its target uses and -fsyntax-only. A unity
# build compiles a folder's files in batches, where a file also sees what the
# files before it in its batch included; a file that compiles only so breaks a
# build with VAULT_UNITY_BUILD=OFF or another batch size.
#
# The flags come from the compile_commands.json of a configure without unity
# batches, made in VAULT_BUILD_DIR (default build-includes; a relative name is
# taken under the project); nothing is built there. A header takes the flags
# of a .cpp in its folder, else of one in the nearest folder above, else of
# the tests' support library. VAULT_JOBS files are compiled at a time (default:
# one a core). Prints each file that does not compile alone with the
# compiler's first lines, then their list; the exit status is 1 when any.
# It takes about 35 minutes of processor time (8 to 10 minutes on four free
# cores), more than CI's budget allows: run it before a change that moves
# includes or files lands, and after changing VAULT_UNITY_BATCH_SIZE.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
build=${VAULT_BUILD_DIR:-build-includes}
case $build in
/*) ;;
*) build=$project/$build ;;
esac
jobs=${VAULT_JOBS:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAULT_UNITY_BUILD=OFF \
  -DVAULT_WERROR=ON -DVAULT_SANITIZE=OFF -DVAULT_SANITIZE_THREAD=OFF -DVAULT_TESTS=ON >/dev/null

# One line a source file of the project: the file, then (after a US, \x1f)
# its compile command without its output and with -fsyntax-only, as written
# for a shell. Generated files (under the build folder) are left out.
jq -r --arg p "$project/" --arg b "$build/" '.[]
    | select((.file | startswith($p)) and (.file | startswith($b) | not))
    | [.file, (.command | sub(" -o [^ ]+"; "") | sub(" -c [^ ]+$"; "")
               | sub(" -c [^ ]+ "; " ")) + " -fsyntax-only"] | join("\u001f")' \
  "$build/compile_commands.json" | sort -u -t $'\x1f' -k1,1 >"$work/sources"

# The flags for a header in folder $1: those of a .cpp there, else above.
flags_for() {
  local dir=$1 line
  while :; do
    line=$(awk -F $'\x1f' -v d="$dir/" 'index($1, d) == 1 && substr($1, length(d) + 1) !~ /\// \
      { print $2; exit }' "$work/sources")
    [ -n "$line" ] && { echo "$line"; return; }
    [ "$dir" = "$project" ] && break
    dir=$(dirname "$dir")
  done
  awk -F $'\x1f' -v d="$project/tests/support/" 'index($1, d) == 1 { print $2; exit }' \
    "$work/sources"
}

# The list of checks, one a line, fields apart by US: "cpp", the file, its
# command; or "h", the header, the command of a .cpp near it.
awk -F $'\x1f' '{ print "cpp\037" $1 "\037" $2 }' "$work/sources" >"$work/checks"
while read -r header; do
  printf 'h\x1f%s\x1f%s\n' "$project/$header" "$(flags_for "$project/$(dirname "$header")")"
done < <(git ls-files '*.h') >>"$work/checks"
echo "$(grep -c '^cpp' "$work/checks") source files and $(grep -c '^h' "$work/checks") headers"

# check <kind> <file> <command> <work>: compiles one file alone; on a failure
# names it in <work>/failed and shows the compiler's first lines.
check() {
  local kind=$1 file=$2 command=$3 work=$4 log status=0
  log=$(mktemp "$work/log.XXXXXX")
  # The command is written for a shell (its quoted definitions).
  if [ "$kind" = cpp ]; then
    bash -c "$command -c \"\$1\"" _ "$file" >"$log" 2>&1 || status=$?
  else
    printf '#include "%s"\n' "$file" | bash -c "$command -x c++ -c -" >"$log" 2>&1 || status=$?
  fi
  if [ "$status" != 0 ]; then
    echo "$file" >>"$work/failed"
    { echo "=== $file"; head -n 15 "$log"; } >&2
  fi
  rm -f "$log"
}
export -f check
tr '\n' '\0' <"$work/checks" |
  xargs -0 -P "$jobs" -I{} bash -c 'IFS=$'"'\x1f'"' read -r k f c <<<"$1"
    cd "$2" && check "$k" "$f" "$c" "$3"' _ {} "$build" "$work"

if [ -s "$work/failed" ]; then
  echo "Files that do not compile alone:"
  sort "$work/failed"
  exit 1
fi
echo "Every file compiles alone."

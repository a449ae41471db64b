#!/usr/bin/env bash
# Runs every case of every test executable alone, one process per case
# (--gtest_filter), so that a case that passes only after another one has
# run shows up: what a case needs must be its own doing. The executables are
# the ones CTest knows in the build folder (first argument, default
# build-test; build it first), each run in its CTest working folder with its
# CTest environment. VAULT_JOBS cases run at a time (default 3); a case that
# runs longer than VAULT_CASE_TIMEOUT seconds (default 600) fails. Prints
# each failed case with its last lines of output, then their list; the exit
# status is 1 when any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
jobs=${VAULT_JOBS:-3}
limit=${VAULT_CASE_TIMEOUT:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line a test executable, its fields apart by RS (\x1e): working folder,
# environment (its variables apart by US, \x1f), executable.
ctest --test-dir "$build" --show-only=json-v1 |
  jq -r '.tests[] | [
      ([(.properties // [])[] | select(.name == "WORKING_DIRECTORY") | .value] | first // "."),
      ([(.properties // [])[] | select(.name == "ENVIRONMENT") | .value[]] | join("\u001f")),
      .command[0]
    ] | join("\u001e")' >"$work/executables"

# One line a case: the executable's fields and the case's full name.
while IFS=$'\x1e' read -r dir env exe; do
  (cd "$dir" && "$exe" --gtest_list_tests) | awk -v prefix="$dir"$'\x1e'"$env"$'\x1e'"$exe" '
    /^[^ ]/ { suite = $1; next }
    /^  [^ ]/ { print prefix "\036" suite $1 }' >>"$work/cases"
done <"$work/executables"
echo "$(wc -l <"$work/cases") cases in $(wc -l <"$work/executables") executables"

# Runs one case (its fields as arguments); on a failure, names it in
# $work/failed and keeps its output.
run_case() {
  local dir=$1 env=$2 exe=$3 name=$4 work=$5 limit=$6
  local vars=() log
  [ -n "$env" ] && IFS=$'\x1f' read -r -a vars <<<"$env"
  log="$work/log.$(echo "$exe $name" | md5sum | cut -c1-16)"
  # A case that ran must say so: a name the filter misses runs nothing.
  if ! (cd "$dir" && env "${vars[@]}" timeout "$limit" "$exe" --gtest_filter="$name" \
    --gtest_brief=1) >"$log" 2>&1 || ! grep -q '^\[==========\] 1 test from' "$log"; then
    echo "$(basename "$exe") $name" >>"$work/failed"
    { echo "=== $(basename "$exe") $name"; tail -n 30 "$log"; } >&2
  fi
  rm -f "$log"
}
export -f run_case
tr '\n' '\0' <"$work/cases" |
  xargs -0 -P "$jobs" -I{} bash -c 'IFS=$'"'\x1e'"' read -r d e x n <<<"$1"
    run_case "$d" "$e" "$x" "$n" "$2" "$3"' _ {} "$work" "$limit"

if [ -s "$work/failed" ]; then
  echo "Failed alone:"
  sort "$work/failed"
  exit 1
fi
echo "Every case passed alone."

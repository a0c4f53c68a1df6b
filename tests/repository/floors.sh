#!/usr/bin/env bash
# The folders of src are floors: a folder includes only its own floor and
# those below it, so a page never reaches up into a side window, nor
# anything into the main window.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

declare -A floor=(
  [core]=0 [phase]=1 [widgets]=2
  [phasepage]=3 [dice]=3 [generators]=3
  [panels]=4 [importer]=4 [preferences]=4
  [shell]=5 [app]=6
)
# The module-wide state in core owns the shared engine and generators.
allowed_up=" core/GlobalState.cpp:phase core/GlobalState.cpp:generators core/PreferencesSeams.cpp:phase "

status=0
for dir in "$ROOT"/src/*/; do
  folder="$(basename "$dir")"
  if [ -z "${floor[$folder]+set}" ]; then
    echo "src/$folder has no floor in this test" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    relative="${file#"$ROOT"/src/}"
    if [ -z "${floor[$target]+set}" ]; then
      echo "src/$relative:$line includes from $target/, which is no folder of src" >&2
      status=1
    elif [ "${floor[$target]}" -gt "${floor[$folder]}" ] && [[ "$allowed_up" != *" $relative:$target "* ]]; then
      echo "src/$relative:$line includes from $target/, a floor above $folder/" >&2
      status=1
    fi
  done < <(grep -rnoE '^#include "[a-z]+/' "$dir" | sed -E 's/#include "([a-z]+)\/$/\1/')
done
[ "$status" -eq 0 ] && echo "Every include of src stays on its floor or below."
exit "$status"

#!/usr/bin/env bash
# Every name the scripts hand to install_missing is a real Debian package. A
# virtual name (one that other packages provide) is never recorded as
# installed, so each start would run apt-get update and sudo to install it
# again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if ! command -v apt-cache >/dev/null || ! compgen -G '/var/lib/apt/lists/*Packages*' >/dev/null; then
  echo "No apt package lists on this machine: nothing to check against."
  exit 77
fi

# The names as the scripts write them; the sanitizer runtime's is made from
# the version of the clang installed.
clang_major="$(clang++ --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1 || true)"
names=()
while read -r -a words; do
  for word in "${words[@]:1}"; do
    word="${word//\"/}"
    case "$word" in
      '#'*) break ;;
      *'${clang_major}'*)
        [ -n "$clang_major" ] || continue
        word="${word//'${clang_major}'/$clang_major}" ;;
    esac
    names+=("$word")
  done
done < <(grep -h '^[[:space:]]*install_missing[[:space:]]' "$ROOT"/scripts/*)

if [ ${#names[@]} -eq 0 ]; then
  echo "No install_missing call found in scripts/." >&2
  exit 1
fi

unique=($(printf '%s\n' "${names[@]}" | sort -u))
# apt-cache shows a real package's record; for a virtual name it shows none.
shown="$(apt-cache show --no-all-versions "${unique[@]}" 2>/dev/null | sed -n 's/^Package: //p' || true)"
status=0
for name in "${unique[@]}"; do
  if ! grep -qFx "$name" <<<"$shown"; then
    echo "Not a real package (virtual or unknown): $name" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "Checked: ${unique[*]}"
exit "$status"

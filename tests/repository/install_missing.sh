#!/usr/bin/env bash
# install_missing against a stand-in dpkg, apt-get and sudo that record their
# calls: nothing missing means no call at all; a missing package is installed
# alone; a name that stays unrecorded after installing (a virtual name) fails
# the script rather than being installed again at every start.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The stand-ins: dpkg-query answers from the list in $work/installed, one
# name a line;
# apt-get install records every name but those in $work/virtual.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STAND_IN'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT NAME, with either status field in FORMAT.
name="${!#}"
grep -qxF "$name" "$STATE/installed" && recorded=1 || recorded=0
case "$*" in
  *'${db:Status-Status}'*) [ $recorded = 1 ] && printf installed || printf not-installed ;;
  *) [ $recorded = 1 ] && printf 'install ok installed' || printf 'unknown ok not-installed' ;;
esac
STAND_IN
cat >"$work/bin/apt-get" <<'STAND_IN'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STATE/calls"
[ "$1" = install ] || exit 0
for name in "${@:2}"; do
  case "$name" in -*) continue ;; esac
  grep -qxF "$name" "$STATE/virtual" || echo "$name" >>"$STATE/installed"
done
STAND_IN
cat >"$work/bin/sudo" <<'STAND_IN'
#!/usr/bin/env bash
echo "sudo" >>"$STATE/calls"
exec "$@"
STAND_IN
chmod +x "$work/bin/"*
export STATE="$work" PATH="$work/bin:$PATH"
source "$ROOT/scripts/install-missing.sh"

failures=0
# check NAME INSTALLED VIRTUAL EXPECTED_STATUS EXPECTED_CALLS PACKAGE...
check() {
  local name="$1" expected_status="$4" expected_calls="$5" status=0
  printf '%s\n' $2 >"$work/installed"
  printf '%s\n' $3 >"$work/virtual"
  : >"$work/calls"
  install_missing "${@:6}" >"$work/out" 2>&1 || status=$?
  local calls
  calls="$(tr '\n' ';' <"$work/calls")"
  if [ "$status" != "$expected_status" ] || [ "$calls" != "$expected_calls" ]; then
    echo "FAILED: $name: status $status (expected $expected_status), calls '$calls' (expected '$expected_calls')"
    sed 's/^/  | /' "$work/out"
    failures=$((failures + 1))
  fi
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo;"
check "everything installed" "cmake g++ qt6-svg-dev" "" 0 "" cmake g++ qt6-svg-dev
check "one missing" "cmake qt6-svg-dev" "" 0 "${sudo}apt-get update -qq;${sudo}apt-get install -y -qq g++;" \
  cmake g++ qt6-svg-dev
check "a virtual name" "cmake" "libqt6svg6-dev" 1 \
  "${sudo}apt-get update -qq;${sudo}apt-get install -y -qq libqt6svg6-dev;" cmake libqt6svg6-dev
[ "$failures" -eq 0 ] && echo "install_missing: every case passed"
exit "$(( failures > 0 ))"

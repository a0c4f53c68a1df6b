# Sourced by the scripts that set up a Debian machine.

# package_installed PACKAGE: whether dpkg records PACKAGE as installed (a held
# package too). Only a real package is ever recorded: a virtual name, one that
# other packages provide, never is.
package_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = "installed" ]
}

# install_missing PACKAGE...: apt-get installs those not installed yet. When
# every one is installed it runs neither apt-get nor sudo, so a start on a
# machine that has everything needs no network and no password.
install_missing() {
  local missing=() p
  for p in "$@"; do
    package_installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  # A name apt-get installed something for but dpkg still does not record
  # (a virtual name) would be installed again at every start.
  local unrecorded=()
  for p in "${missing[@]}"; do
    package_installed "$p" || unrecorded+=("$p")
  done
  if [ ${#unrecorded[@]} -gt 0 ]; then
    echo "Not a package dpkg records as installed (a virtual name?): ${unrecorded[*]}" >&2
    return 1
  fi
}

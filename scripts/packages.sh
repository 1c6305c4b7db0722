# shellcheck shell=bash
# Sourced by the project's scripts: the Debian packages they share, and how to get them.

# shellcheck disable=SC2034  # read by the scripts that source this file
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-liberation2)
# shellcheck disable=SC2034
DESKTOP_PACKAGES=(xvfb xauth openbox xdotool wmctrl x11-utils xclip imagemagick)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named packages that the machine lacks.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that the likes of these are installed: $*" >&2
    return
  fi
  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  # One unreachable source need not stop the installation: apt-get install has the last word.
  as_root apt-get update -qq || true
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

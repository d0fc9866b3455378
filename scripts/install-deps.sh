#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages this project needs that are missing.
# A second run checks with dpkg and returns at once.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc libgl-dev
  libssl-dev libcurl4-openssl-dev libxlsxwriter-dev libsqlite3-dev
  unixodbc-dev unixodbc tdsodbc libsqliteodbc
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core poppler-utils
  libsecret-1-dev qt6-multimedia-dev qt6-webengine-dev qt6-charts-dev
)
if [ "${1:-}" = "--with-tools" ]; then PACKAGES+=(imagemagick); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

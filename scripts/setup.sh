#!/usr/bin/env bash
# Installs whatever is needed and not there yet (Debian, as root).
#   scripts/setup.sh                 what building the program needs
#   scripts/setup.sh --tests [more]  that, the test and benchmark libraries, and any further packages named
#   scripts/setup.sh [more]          what the program needs and the packages named
set -euo pipefail

packages=(cmake g++ ninja-build pkgconf qt6-base-dev qt6-svg-dev libicu-dev libgraphviz-dev)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev python3)
  shift
fi
packages+=("$@")
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

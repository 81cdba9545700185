#!/usr/bin/env bash
# Installs the Debian packages the agent and its tests need; only what is missing.
set -euo pipefail
packages=(
  cmake g++ make
  libboost-dev libboost-program-options-dev libboost-filesystem-dev libboost-system-dev
  libeigen3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Brings a Debian 12 machine everything Tarvellan's builds and tests need.
# Idempotent: when every package is present it returns in well under a second.
set -euo pipefail

PACKAGES=(
  wine wine32:i386 wine64 xvfb xauth x11-utils
  fonts-wine fonts-liberation2 fonts-croscore fonts-urw-base35
  g++-mingw-w64-i686 cmake ninja-build googletest g++ clang llvm
  libclang-rt-14-dev python3 imagemagick
  clang-format-14 clang-tidy-14
  hledger ledger libfinance-qif-perl ofx
  nsis zip ghostscript poppler-utils
  xdotool openbox
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install: run as root to add ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
echo "install: adding ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
$SUDO apt-get update -qq -o DPkg::Lock::Timeout=600
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null

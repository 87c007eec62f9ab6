#!/usr/bin/env bash
# Installs what is missing, builds Tarvellan.exe and starts it. On Linux it runs under Wine in a
# prefix of its own under the user's data folder, whose Documents folder is the user's own.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/install.sh
bash scripts/build.sh win32 Tarvellan >/dev/null
EXE=${BUILD_ROOT:-$ROOT/build}/win32/Tarvellan.exe

export WINEPREFIX=${TARVELLAN_WINEPREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/tarvellan/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe="
# The user's documents folder (a localised one where the desktop names it), never the home itself.
DOCUMENTS=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
[ -n "$DOCUMENTS" ] && [ "$DOCUMENTS" != "$HOME" ] || DOCUMENTS=$HOME/Documents
if [ ! -f "$WINEPREFIX/.tarvellan-ready" ]; then
  echo "run: setting up the Wine prefix $WINEPREFIX (once)"
  mkdir -p "$WINEPREFIX" "$DOCUMENTS"
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  cat >"$WINEPREFIX/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Arial Bold"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"FontSmoothing"="2"
"FontSmoothingType"=dword:00000001
REG
  DISPLAY= wine regedit /S "$(winepath -w "$WINEPREFIX/fonts.reg")" >/dev/null 2>&1 || true
  ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  docs=$WINEPREFIX/drive_c/users/$(id -un)/Documents
  rm -rf "$docs"; ln -s "$DOCUMENTS" "$docs"
  touch "$WINEPREFIX/.tarvellan-ready"
fi

if [ -z "${DISPLAY:-}" ]; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill $XVFB_PID 2>/dev/null; rm -f "$display_file"' EXIT
  for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
  [ -s "$display_file" ] || { echo "run: no display is set and Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(tr -d '\n' <"$display_file")
  echo "run: no display was set; Tarvellan runs on a private virtual display $DISPLAY (Xvfb)"
fi
echo "run: starting $EXE"
wine "$EXE"

#!/usr/bin/env bash
# Installs what is missing, builds Tarvellan.exe with its help page and the sample account, and
# starts it. On Linux it runs under Wine in a 32-bit prefix of its own under the user's data
# folder, whose Documents folder is the user's own; the first run puts the sample account
# SAMPLE.TVL into the account folder there when none is there. With no display set it runs on a
# private one and says so. Ctrl+C closes it as its close box does.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/install.sh
bash scripts/build.sh win32 Tarvellan help_page sample_account >/dev/null
BUILD=${BUILD_ROOT:-$ROOT/build}/win32
EXE=$BUILD/Tarvellan.exe

export WINEPREFIX=${TARVELLAN_WINEPREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/tarvellan/wine}
# A 32-bit Windows, as the program is: with Debian's wine64 installed a new prefix is 64-bit.
export WINEARCH=win32
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe="
# The user's documents folder (a localised one where the desktop names it), never the home itself.
DOCUMENTS=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
[ -n "$DOCUMENTS" ] && [ "$DOCUMENTS" != "$HOME" ] || DOCUMENTS=$HOME/Documents
ACCOUNTS=$DOCUMENTS/QuenmarkGames/Tarvellan

prepared=""
if [ ! -f "$WINEPREFIX/.tarvellan-ready" ]; then
  prepared=yes
  echo "run: setting up the Wine prefix $WINEPREFIX (once)"
  mkdir -p "$WINEPREFIX" "$DOCUMENTS"
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  docs=$WINEPREFIX/drive_c/users/$(id -un)/Documents
  rm -rf "$docs"; ln -s "$DOCUMENTS" "$docs"
  if [ ! -e "$ACCOUNTS/SAMPLE.TVL" ]; then
    mkdir -p "$ACCOUNTS"
    cp "$BUILD/SAMPLE.TVL" "$ACCOUNTS/SAMPLE.TVL"
    echo "run: the sample account is $ACCOUNTS/SAMPLE.TVL (File > Open Existing Account)"
  fi
  touch "$WINEPREFIX/.tarvellan-ready"
fi

# The fonts. Arial is Arimo, drawn like the Liberation Sans the tests measure with and of the same
# widths, but smoothed at every size (Liberation Sans asks for no smoothing from 9 to 17 pixels,
# and its unsmoothed 13-pixel zero reads as struck through). MS Sans Serif is Nimbus Sans Narrow,
# scalable with a plain zero, and narrow enough for texts laid out for Wine's 12-pixel bitmap face
# of that name, which is therefore not linked in: a replacement only stands in for a face that is
# not installed. A prefix made by an earlier run takes these when the number grows.
FONT_SETTINGS=2
if [ "$(cat "$WINEPREFIX/.tarvellan-fonts" 2>/dev/null)" != "$FONT_SETTINGS" ]; then
  prepared=yes
  cat >"$WINEPREFIX/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Arimo"
"Arial Bold"="Arimo"
"MS Sans Serif"="Nimbus Sans Narrow"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"FontSmoothing"="2"
"FontSmoothingType"=dword:00000001
REG
  DISPLAY= wine regedit /S "$(winepath -w "$WINEPREFIX/fonts.reg")" >/dev/null 2>&1 || true
  fonts=$WINEPREFIX/drive_c/windows/Fonts
  for font in /usr/share/wine/fonts/*; do
    case ${font##*/} in
      ms_sans_serif.ttf | sserif*.fon | ssee*.fon | ssef*.fon) rm -f "$fonts/${font##*/}" ;;
      *) ln -sf "$font" "$fonts/" ;;
    esac
  done
  echo "$FONT_SETTINGS" >"$WINEPREFIX/.tarvellan-fonts"
fi
# The setting up ran without a display: its Wine processes must end (and the registry be written)
# before the program starts, or it would join their display-less desktop and end at once.
[ -z "$prepared" ] || wineserver -w

XVFB_PID=""
display_file=""
cleanup() {
  if [ -n "$XVFB_PID" ]; then
    # Nothing can use the private display after this: end the prefix's processes before it goes,
    # or they complain that their display went away.
    wineserver -k 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$display_file" ]; then rm -f "$display_file"; fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  display_file=$(mktemp)
  # A session of its own: Ctrl+C would end the display under the program, which then complains.
  setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
  [ -s "$display_file" ] || { echo "run: no display is set and Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(tr -d '\n' <"$display_file")
  echo "run: Tarvellan runs on a private display $DISPLAY, invisible here; press Ctrl+C to stop"
  echo "run: to see it on your screen instead, set DISPLAY to it (for example DISPLAY=:0 bash scripts/run.sh)"
fi

# Ctrl+C closes the program as its close box does, so that it keeps its settings; Wine would leave
# the key to a program that has no console to take it. What has not ended 10 s later is ended.
stop() {
  wine taskkill /IM Tarvellan.exe >/dev/null 2>&1 || true
  for _ in $(seq 100); do kill -0 "$wine_pid" 2>/dev/null || break; sleep 0.1; done
  wineserver -k 2>/dev/null || true
  wait "$wine_pid" 2>/dev/null
  exit 130
}
echo "run: starting $EXE"
wine "$EXE" &
wine_pid=$!
trap stop INT TERM
wait "$wine_pid"

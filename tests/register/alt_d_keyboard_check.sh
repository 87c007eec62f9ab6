#!/usr/bin/env bash
# Insert Date from the keyboard as a user's keyboard sends it: X key events (xdotool) into the
# real program under Wine, with a window manager (openbox) managing its window, as on a desktop.
# Input sent from inside Wine takes another path and does not show what this checks: after Alt+D
# the keyboard stays in the date field, so Backspace and the next digit edit the date and Down
# saves the row, while Alt pressed alone and F10 still open the menu bar.
# Prints one line per check, "alt-d check NAME: ok" or "alt-d check NAME: FAILED" with the reason
# (a screenshot of the failure is left in build/alt-d-check); exit 1 on a failure.
# Usage: tests/register/alt_d_keyboard_check.sh [Tarvellan.exe]
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
EXE=$(realpath "${1:-$BUILD_ROOT/win32/Tarvellan.exe}")
OUT=$BUILD_ROOT/alt-d-check
rm -rf "$OUT"; mkdir -p "$OUT"
failures=0

report() {  # name, then the failure text ("" when it passed)
  if [ -n "${2:-}" ]; then
    failures=$((failures + 1))
    echo "alt-d check $1: FAILED: $2"
    import -window root "$OUT/$1.png" 2>/dev/null
  else
    echo "alt-d check $1: ok"
  fi
}

for tool in xdotool openbox import python3; do
  command -v "$tool" >/dev/null || { report Tools "$tool is missing (scripts/install.sh adds it)"; exit 1; }
done
[ -f "$EXE" ] || { report Tools "no program at $EXE"; exit 1; }

source scripts/wine-world.sh
wine_world_up
# A managed window, as on a desktop: the window manager gives it the focus and the keyboard.
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="Y"\n' >"$SCRATCH/managed.reg"
wine regedit /S "$(winepath -w "$SCRATCH/managed.reg")" >/dev/null 2>&1
openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
WM_PID=$!
APP_PID=""
stop_all() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  kill "$WM_PID" 2>/dev/null; wait "$WM_PID" 2>/dev/null
  wine_world_down
}
trap stop_all EXIT
for _ in $(seq 100); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.05; done

DATA=$SCRATCH/documents/QuenmarkGames/Tarvellan
SETTINGS=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/QuenmarkGames/Tarvellan
ACCOUNT=$DATA/CHECK1.TVL

# The account files in the program's own layouts: a 128-byte header, then one 128-byte record per
# row; and the options naming CHECK1.TVL as the account used last, so Enter opens it.
fixture() {  # what (options | opened | saved-today: with today's row), file
  python3 - "$@" <<'PY'
import datetime, struct, sys
KEY = [0x5B, 0x17, 0xC3, 0x2E, 0x91, 0x4D, 0xA8, 0x36, 0x72]
def header(name):
    return bytes([0xFE, 0]) + name.encode().ljust(89, b"\0") + struct.pack("<d", 0) + bytes(9 + 4 + 16)
def row(date, description, payment):
    key = date.strftime("%Y%m%d").encode() + b"\0"
    return (b"\0\0" + key + struct.pack("<HH", date.year, date.timetuple().tm_yday) + bytes(5 + 2)
            + description.encode().ljust(90, b"\0") + struct.pack("<dd", payment, 0))
def options(recent):
    path = bytes((c - KEY[i % 8]) & 0xFF for i, c in enumerate(recent.encode() + b"\0"))
    return (struct.pack("<8i", -3, 0, 1, 1, 0, 0, 800, 600) + path.ljust(772, b"\0")
            + bytes((0 - k) & 0xFF for k in KEY))
mode, path = sys.argv[1], sys.argv[2]
rows = header("Checking") + row(datetime.date(2009, 12, 15), "Lunch", 8)
if mode == "options": data = options("CHECK1.TVL")
elif mode == "opened": data = rows
else: data = rows + row(datetime.date.today(), "", 0)
open(path, "wb").write(data)
PY
}

# Starts the program on the fixture account and waits for its register; false when it never shows.
open_account() {
  mkdir -p "$DATA" "$SETTINGS"
  fixture opened "$ACCOUNT"
  fixture options "$SETTINGS/Options.dta"
  (cd "$(dirname "$EXE")" && exec wine "$EXE" >>"$SCRATCH/app.log" 2>&1) &
  APP_PID=$!
  local main active=""
  main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvellan$' | head -1) || return 1
  # The main window shows first; the start-up dialog, which has no title, becomes the active window
  # above it, and its Enter opens the account used last.
  for _ in $(seq 200); do
    active=$(xdotool getactivewindow 2>/dev/null) && [ "$active" != "$main" ] && break
    active=""; sleep 0.05
  done
  [ -n "$active" ] || return 1
  xdotool key Return
  timeout 20 xdotool search --sync --onlyvisible --name '^Tarvellan - \[Checking\]$' >/dev/null || return 1
  xdotool windowactivate --sync "$main"
  sleep 0.5  # the register takes the focus into its last row once it shows; no key may come before
}

close_program() {
  kill "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

# Waits up to 10 s for the account file to hold exactly the bytes of the file named.
file_becomes() {
  local expected=$1
  for _ in $(seq 100); do cmp -s "$ACCOUNT" "$expected" && return 0; sleep 0.1; done
  return 1
}

# Insert Date into the blank row's date, then Backspace, the date's last digit typed again and
# Down: the new dated row is saved. The arguments send the chord (in one of its two release orders).
check_date_row_saved() {
  local name=$1; shift
  fixture saved-today "$SCRATCH/expected.tvl"
  local last_digit
  last_digit=$(date +%y | cut -c2)
  if ! open_account; then report "$name" "the register never showed"; close_program; return; fi
  xdotool key Down   # from the last record into the blank row
  "$@"
  xdotool key BackSpace "$last_digit" Down
  if file_becomes "$SCRATCH/expected.tvl"; then report "$name"
  elif cmp -s "$ACCOUNT" <(fixture opened /dev/stdout); then
    report "$name" "the account file stays as it was: the keys after Alt+D did not edit the date"
  else report "$name" "the account file is not the account with the new dated row: $(od -An -c "$ACCOUNT" | tail -4 | tr -s ' ')"
  fi
  close_program
}

alt_released_first() { xdotool key alt+d; }  # as xdotool, and a quick hand, release the keys
d_released_first() { xdotool keydown alt key d keyup alt; }

# After Alt+D the menu bar still opens as usual: the keys given, then Down opens File and Enter
# chooses its first item, whose dialog must show.
check_menu_still_opens() {
  local name=$1; shift
  if ! open_account; then report "$name" "the register never showed"; close_program; return; fi
  xdotool key Down alt+d
  xdotool key "$@"
  xdotool key Down Return
  if timeout 10 xdotool search --sync --onlyvisible --name '^Create New Account$' >/dev/null; then report "$name"
  else report "$name" "the File menu's Create New Account dialog never showed"
  fi
  close_program
}

check_date_row_saved AltDThenBackspaceAndDownSaveTheDatedRow alt_released_first
check_date_row_saved AltDReleasingDFirstKeepsTheKeyboardInTheDate d_released_first
check_menu_still_opens AltAloneAfterAltDStillOpensTheMenuBar alt
check_menu_still_opens F10AfterAltDStillOpensTheMenuBar F10
[ "$failures" -eq 0 ]

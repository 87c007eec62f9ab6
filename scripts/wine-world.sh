# Sourced by the test and screenshot scripts: a private Wine world for one run.
#   wine_world_up [win32|win64]
#                   makes a scratch folder, a private Xvfb display and a private WINEPREFIX
#                   (copied from a cached, ready prefix), with the settings tests rely on; the
#                   prefix is 32-bit unless win64 is asked for (with Debian's wine64 installed a
#                   new prefix would be 64-bit, so the arch is always named);
#   wine_world_down ends every process of that world and removes the scratch folder.
# After wine_world_up: SCRATCH, WINEPREFIX, WINEARCH, DISPLAY, WINEDEBUG are exported.

WINE_TEMPLATE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/tarvellan

wine_settings_reg() {
  cat <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="Y"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Arial Bold"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\Software\Wine\DllOverrides]
"winemenubuilder.exe"=""
"mscoree"=""
"mshtml"=""
REG
}

# A ready prefix made once per Wine version and arch; copying it takes seconds, making it ~15 s.
wine_template() {   # arch
  local arch=$1 version template
  version=$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' '_')
  template=$WINE_TEMPLATE_ROOT/prefix-$version-$arch
  if [ ! -f "$template/.ready" ]; then
    rm -rf "$template.tmp"
    mkdir -p "$template.tmp"
    ( export WINEPREFIX=$template.tmp WINEARCH=$arch DISPLAY=
      wineboot -i >/dev/null 2>&1 || true
      wineserver -w )
    rm -rf "$template"
    mv "$template.tmp" "$template"
    touch "$template/.ready"
  fi
  echo "$template"
}

wine_world_up() {   # [win32|win64]
  SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/tarvellan.XXXXXX")
  export SCRATCH WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe="
  export WINEARCH=${1:-win32}
  local template
  template=$(wine_template "$WINEARCH")
  export WINEPREFIX=$SCRATCH/prefix
  cp -a "$template" "$WINEPREFIX"

  exec 3>"$SCRATCH/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$SCRATCH/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  local i
  for i in $(seq 200); do [ -s "$SCRATCH/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(tr -d '\n' <"$SCRATCH/display")

  wineserver -p
  wine_settings_reg >"$SCRATCH/settings.reg"
  wine regedit /S "$(winepath -w "$SCRATCH/settings.reg")" >/dev/null 2>&1
  ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

  # Documents and application data point into the scratch folder, never at the user's home.
  mkdir -p "$SCRATCH/documents"
  local user_dir
  user_dir=$WINEPREFIX/drive_c/users/$(id -un)
  rm -rf "$user_dir/Documents"
  ln -s "$SCRATCH/documents" "$user_dir/Documents"
  trap wine_world_down EXIT
}

# A small file system (1 MB tmpfs) at C:\smalldisk of the world's prefix, for the full-disk
# proof (TARVELLAN_SMALL_DISK names it to the tests). Mounting needs root; without it the proof
# says so and is skipped.
wine_small_disk_up() {
  local mountpoint=$WINEPREFIX/drive_c/smalldisk
  mkdir -p "$mountpoint"
  if mount -t tmpfs -o size=1m,nr_inodes=512 tarvellan-smalldisk "$mountpoint" 2>/dev/null; then
    export TARVELLAN_SMALL_DISK='C:\smalldisk'
  else
    echo "full disk: a 1 MB tmpfs cannot be mounted here (mount needs root); that proof is skipped"
    rmdir "$mountpoint" 2>/dev/null
  fi
}

wine_world_down() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
  # Services of an older server can survive the kill: end whatever still runs in this prefix.
  local pid
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$pid" = "$$" ] && continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qiE 'wine|\.exe' || continue
    kill -9 "$pid" 2>/dev/null || true
  done
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  if mountpoint -q "$WINEPREFIX/drive_c/smalldisk" 2>/dev/null; then umount "$WINEPREFIX/drive_c/smalldisk" || umount -l "$WINEPREFIX/drive_c/smalldisk"; fi
  rm -rf "$SCRATCH"
  unset WINEPREFIX WINEARCH XVFB_PID TARVELLAN_SMALL_DISK
}

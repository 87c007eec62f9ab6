#!/usr/bin/env bash
# Makes Tarvellan's release from one commit: dist/Tarvellan-<version>-win32.zip (the program, its
# help page, the sample account SAMPLE.TVL, README.txt, LICENSE.txt) and dist/Tarvellan-<version>-setup.exe (the same, as an
# NSIS installer). The commit's files are exported and built apart from the working tree, so
# uncommitted changes never reach a release, and the same commit gives the same bytes: the
# program is linked without a time stamp, every file carries the commit's time, the zip holds
# no owners or extra fields, and the installer keeps no file times.
# Usage: scripts/release.sh [commit]   (default HEAD)
#   DIST=dir moves the output (dist/), RELEASE_BUILD=dir the work folder (build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
COMMIT=$(git rev-parse --verify "${1:-HEAD}^{commit}")
DIST=${DIST:-$ROOT/dist}
WORK=${RELEASE_BUILD:-$ROOT/build/release}
case $DIST in /*) ;; *) DIST=$ROOT/$DIST ;; esac
case $WORK in /*) ;; *) WORK=$ROOT/$WORK ;; esac

bash scripts/install.sh
if [ "$COMMIT" = "$(git rev-parse HEAD)" ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: uncommitted changes are not part of the release of ${COMMIT:0:12}" >&2
fi

SOURCE=$WORK/source
rm -rf "$SOURCE" "$WORK/stage"
mkdir -p "$SOURCE" "$WORK/stage" "$DIST"
git archive "$COMMIT" | tar -x -C "$SOURCE"
VERSION=$(sed -n 's/^project(Tarvellan VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
[ -n "$VERSION" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }
MAJOR=${VERSION%%.*}
MINOR=$((10#${VERSION#*.}))
EPOCH=$(git log -1 --format=%ct "$COMMIT")
export SOURCE_DATE_EPOCH=$EPOCH TZ=UTC LC_ALL=C

# The program alone, optimised and stripped; no path of this machine and no time inside.
BUILD=$WORK/build
if [ ! -f "$BUILD/build.ninja" ]; then
  CFLAGS="-ffile-prefix-map=$SOURCE=." CXXFLAGS="-ffile-prefix-map=$SOURCE=." \
  LDFLAGS="-s -Wl,--no-insert-timestamp" \
    cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$SOURCE/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$BUILD" --target Tarvellan help_page sample_account >/dev/null

NAME=Tarvellan-$VERSION
STAGE=$WORK/stage/$NAME
mkdir -p "$STAGE/help"
cp "$BUILD/Tarvellan.exe" "$BUILD/SAMPLE.TVL" "$STAGE/"
cp "$SOURCE"/help/* "$STAGE/help/"
# Texts for Notepad: CR LF line ends.
sed 's/\r*$/\r/' "$SOURCE/release/README.txt" >"$STAGE/README.txt"
sed 's/\r*$/\r/' "$SOURCE/LICENSE" >"$STAGE/LICENSE.txt"
find "$WORK/stage" -exec touch -h -d "@$EPOCH" {} +
chmod -R u=rwX,go=rX "$WORK/stage"

ZIP=$DIST/$NAME-win32.zip
rm -f "$ZIP"
( cd "$WORK/stage" && find "$NAME" -type f | sort | zip -q -X -9 -@ "$ZIP" )

SETUP=$DIST/$NAME-setup.exe
rm -f "$SETUP"
makensis -V2 -NOCD -DVERSION="$VERSION" -DVERSION4="$MAJOR.$MINOR.0.0" -DSTAGE="$STAGE" \
  -DICON="$SOURCE/src/resources/CheckIcon.ico" -DOUTFILE="$SETUP" "$SOURCE/release/Tarvellan.nsi" >/dev/null

echo "release: ${COMMIT:0:12} ($VERSION)"
( cd "$DIST" && sha256sum "$(basename "$ZIP")" "$(basename "$SETUP")" )

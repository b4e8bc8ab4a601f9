#!/usr/bin/env bash
# Builds what a player downloads, for each Windows build:
#   dist/RecItem-<version>-<arch>-setup.exe   the installer (NSIS, installer/RecItem.nsi)
#   dist/RecItem-<version>-<arch>.zip         the same files to unpack anywhere
# Usage: tools/package.sh [--out DIR] [ARCH[=BUILD_DIR] ...]
#   ARCH is win32 or win64 (default: both); BUILD_DIR defaults to build/<ARCH>, which
#   is configured and built as needed (only the shipped targets).
# Needs makensis (Debian's nsis) and zip; the third-party notices come from the
# Debian source packages that tools/setup.sh unpacks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps_src="${RECITEM_DEPS:-/opt/recitem-deps}/src"
out="$root/dist"
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    win32|win64|win32=*|win64=*) targets+=("$1"); shift ;;
    *) echo "usage: package.sh [--out DIR] [win32|win64[=BUILD_DIR] ...]" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(win32 win64)
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The libraries linked into the program, each with the Debian source package it was
# built from (its debian/copyright holds the licence texts).
NOTICE_SOURCES=("TinyXML:tinyxml" "jsoncpp:jsoncpp" "zlib:zlib" "libspng:libspng")

# A text file as Windows' Notepad reads it everywhere: UTF-8 with a byte-order mark,
# CRLF line ends.
windows_text() {
  printf '\xef\xbb\xbf'
  sed 's/\r$//; s/$/\r/'
}

write_notices() {
  {
    sed "s/@VERSION@/$version/g" "$root/installer/ThirdPartyNotices.txt"
    for entry in "${NOTICE_SOURCES[@]}"; do
      local name=${entry%%:*} dir="$deps_src/${entry#*:}"
      [ -f "$dir/debian/copyright" ] || { echo "package: no $dir/debian/copyright (run tools/setup.sh)" >&2; exit 1; }
      printf '\n\n==============================================================================\n'
      printf '%s %s\n' "$name" "$(basename "$(readlink -f "$dir")")"
      printf '==============================================================================\n\n'
      cat "$dir/debian/copyright"
      for licence in LICENSE COPYING; do
        if [ -f "$dir/$licence" ]; then
          printf '\n--- %s ---\n\n' "$licence"
          cat "$dir/$licence"
        fi
      done
    done
  } | windows_text
}

# NSIS lines that install and remove exactly the staged files.
write_file_list() {
  local stage=$1
  echo '!macro INSTALL_FILES'
  for f in "$stage"/*; do echo "  File \"$f\""; done
  echo '!macroend'
  echo '!macro REMOVE_FILES'
  for f in "$stage"/*; do echo "  Delete \"\$INSTDIR\\$(basename "$f")\""; done
  echo '!macroend'
}

package_one() {
  local arch=$1 build=$2
  if [ -z "$build" ]; then
    build="$root/build/$arch"
    "$root/tools/build.sh" "$arch" shipped
  else
    ninja -C "$build" shipped
  fi
  version=$(cat "$build/package/version.txt")
  local work="$build/package" stage="$build/package/RecItem"
  rm -rf "$stage"
  mkdir -p "$stage"
  while read -r file; do
    [ -n "$file" ] && cp "$file" "$stage/"
  done <"$build/package/shipped-files.txt"
  sed "s/@VERSION@/$version/g" "$root/installer/ReadMe.txt" | windows_text >"$stage/ReadMe.txt"
  write_notices >"$stage/ThirdPartyNotices.txt"
  # One time stamp for every file: the last commit's, so a rebuild gives the same zip.
  local stamp
  stamp=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
  find "$stage" -exec touch -d "@$stamp" {} +

  local base="RecItem-$version-$arch"
  rm -f "$out/$base.zip" "$out/$base-setup.exe"
  (cd "$work" && zip -q -X -r "$out/$base.zip" RecItem)

  write_file_list "$stage" >"$work/files.nsh"
  local defines=(-DVERSION="$version" -DARCH="$arch" -DSTAGE="$stage" -DFILES="$work/files.nsh"
    -DOUTFILE="$out/$base-setup.exe" -DICON="$root/res/RecItem.ico")
  makensis -V2 -INPUTCHARSET UTF8 "${defines[@]}" "$root/installer/RecItem.nsi" >"$work/makensis.log" ||
    { cat "$work/makensis.log" >&2; exit 1; }
  echo "$out/$base-setup.exe"
  echo "$out/$base.zip"
}

for target in "${targets[@]}"; do
  arch=${target%%=*}
  build=""
  [ "$target" != "$arch" ] && build=$(cd "${target#*=}" && pwd)
  package_one "$arch" "$build"
done

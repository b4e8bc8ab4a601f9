#!/usr/bin/env bash
# Prepares a Debian bookworm machine to build and test RecItem: cross compilers,
# Wine, Xvfb, picture tools, and TinyXML/jsoncpp and zlib/libspng (the PNG decoder)
# built from Debian's own source packages for both Windows triplets. Idempotent: a
# second run only checks.
set -euo pipefail

DEPS_PREFIX="${RECITEM_DEPS:-/opt/recitem-deps}"
PACKAGES=(g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-tools wine wine64
  xvfb xauth xdotool imagemagick fonts-wqy-microhei libxrender1 libxrandr2 libxi6
  libxcursor1 libxfixes3 libxinerama1 libxcomposite1 dpkg-dev cmake ninja-build
  googletest python3-pil clang libclang-rt-14-dev x11-utils
  # Unihan's readings, for the pinyin res/tools/generate_catalogue.py writes into
  # the committed data sets (a build reads only those).
  unicode-data
  # The player's downloads (tools/package.sh) and their checks.
  nsis zip python3-pefile)
# Pinned: the versions the project was built and tested against.
TINYXML_VERSION="2.6.2-6+deb12u1"
JSONCPP_VERSION="1.9.5-4"
ZLIB_VERSION="1:1.2.13.dfsg-1"
SPNG_VERSION="0.7.3-3"
ZLIB_SOURCES=(adler32 compress crc32 deflate inflate inffast inftrees trees uncompr zutil)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

src_list=/etc/apt/sources.list.d/recitem-src.sources
need_update=0
if [ ! -f "$src_list" ]; then
  # Same mirror and suites as the binary entries, as deb-src, so apt-get source works.
  awk 'BEGIN{RS=""; ORS="\n\n"} /Types: deb/ && !/deb-src/ {sub(/Types: deb/, "Types: deb-src"); print}' \
    /etc/apt/sources.list.d/debian.sources | as_root tee "$src_list" >/dev/null
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update = 1 ]; then
  as_root apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian source packages ("name=version" each) unpacked into the current folder,
# Debian's patches applied; the suite's current version when the pinned one is gone.
fetch_sources() {
  apt-get source -qq "$@" >/dev/null 2>&1 || apt-get source -qq "${@%%=*}" >/dev/null
}

build_triplet() {
  local triplet=$1 prefix="$DEPS_PREFIX/$1"
  local stamp="$prefix/.built-tinyxml-$TINYXML_VERSION-jsoncpp-$JSONCPP_VERSION"
  [ -f "$stamp" ] && return 0
  echo "setup: building TinyXML and jsoncpp for $triplet"
  local work; work=$(mktemp -d)
  (
    cd "$work"
    fetch_sources "tinyxml=$TINYXML_VERSION" "libjsoncpp=$JSONCPP_VERSION"
    as_root mkdir -p "$prefix/include" "$prefix/lib"
    local cxx="$triplet-g++-posix" ar="$triplet-ar"
    # TinyXML: four sources, built with the STL interface.
    cd "$work"/tinyxml-*/
    for f in tinyxml tinyxmlparser tinyxmlerror tinystr; do
      "$cxx" -O2 -DTIXML_USE_STL -c "$f.cpp" -o "$f.o"
    done
    "$ar" rcs libtinyxml.a tinyxml.o tinyxmlparser.o tinyxmlerror.o tinystr.o
    as_root cp libtinyxml.a "$prefix/lib/"
    as_root cp tinyxml.h tinystr.h "$prefix/include/"
    # jsoncpp: the three library sources.
    cd "$work"/libjsoncpp-*/
    "$cxx" -O2 -std=c++17 -Iinclude -c src/lib_json/json_reader.cpp -o json_reader.o
    "$cxx" -O2 -std=c++17 -Iinclude -c src/lib_json/json_value.cpp -o json_value.o
    "$cxx" -O2 -std=c++17 -Iinclude -c src/lib_json/json_writer.cpp -o json_writer.o
    "$ar" rcs libjsoncpp.a json_reader.o json_value.o json_writer.o
    as_root cp libjsoncpp.a "$prefix/lib/"
    as_root cp -r include/json "$prefix/include/"
  )
  rm -rf "$work"
  as_root touch "$stamp"
}

# zlib and libspng, static, with spng.h and zlib.h beside TinyXML's headers.
build_png_triplet() {
  local triplet=$1 prefix="$DEPS_PREFIX/$1"
  local stamp="$prefix/.built-zlib-${ZLIB_VERSION#*:}-spng-$SPNG_VERSION"
  [ -f "$stamp" ] && return 0
  echo "setup: building zlib and libspng for $triplet"
  local work; work=$(mktemp -d)
  (
    cd "$work"
    fetch_sources "zlib=$ZLIB_VERSION" "libspng=$SPNG_VERSION"
    as_root mkdir -p "$prefix/include" "$prefix/lib"
    local cc="$triplet-gcc-posix" ar="$triplet-ar"
    cd "$work"/zlib-*/
    local objects=()
    for f in "${ZLIB_SOURCES[@]}"; do
      "$cc" -O2 -c "$f.c" -o "$f.o"
      objects+=("$f.o")
    done
    "$ar" rcs libz.a "${objects[@]}"
    as_root cp libz.a "$prefix/lib/"
    as_root cp zlib.h zconf.h "$prefix/include/"
    local zlib_dir; zlib_dir=$(pwd)
    cd "$work"/libspng-*/
    # The 32-bit compiler's intrinsics headers need SSE2 switched on; the 32-bit
    # build does without libspng's SIMD filters instead.
    local options=(-O2 -DSPNG_STATIC)
    [ "$triplet" = i686-w64-mingw32 ] && options+=(-DSPNG_DISABLE_OPT)
    "$cc" "${options[@]}" -I"$zlib_dir" -c spng/spng.c -o spng.o
    "$ar" rcs libspng.a spng.o
    as_root cp libspng.a "$prefix/lib/"
    as_root cp spng/spng.h "$prefix/include/"
  )
  rm -rf "$work"
  as_root touch "$stamp"
}

# The unpacked sources (Debian's patches applied) stay in $DEPS_PREFIX/src, so the
# native sanitizer and fuzzing build can compile them with its own instrumentation.
keep_sources() {
  local dest="$DEPS_PREFIX/src"
  local stamp="$dest/.unpacked-tinyxml-$TINYXML_VERSION-jsoncpp-$JSONCPP_VERSION"
  [ -f "$stamp" ] && return 0
  echo "setup: unpacking TinyXML and jsoncpp sources into $dest"
  as_root rm -rf "$dest"
  as_root mkdir -p "$dest"
  (
    cd "$dest"
    fetch_sources "tinyxml=$TINYXML_VERSION" "libjsoncpp=$JSONCPP_VERSION"
    rm -f ./*.dsc ./*.tar.*
    ln -sfn "$(basename "$(ls -d tinyxml-*/)")" tinyxml
    ln -sfn "$(basename "$(ls -d libjsoncpp-*/)")" jsoncpp
  )
  as_root touch "$stamp"
}

keep_png_sources() {
  local dest="$DEPS_PREFIX/src"
  local stamp="$dest/.unpacked-zlib-${ZLIB_VERSION#*:}-spng-$SPNG_VERSION"
  [ -f "$stamp" ] && return 0
  echo "setup: unpacking zlib and libspng sources into $dest"
  as_root mkdir -p "$dest"
  (
    cd "$dest"
    as_root rm -rf zlib zlib-* libspng libspng-*
    fetch_sources "zlib=$ZLIB_VERSION" "libspng=$SPNG_VERSION"
    rm -f ./*.dsc ./*.tar.*
    ln -sfn "$(basename "$(ls -d zlib-*/)")" zlib
    ln -sfn "$(basename "$(ls -d libspng-*/)")" libspng
  )
  as_root touch "$stamp"
}

build_triplet x86_64-w64-mingw32
build_triplet i686-w64-mingw32
build_png_triplet x86_64-w64-mingw32
build_png_triplet i686-w64-mingw32
keep_sources
keep_png_sources
echo "setup: ready (deps in $DEPS_PREFIX)"

#!/usr/bin/env bash
# Prepares a Debian bookworm machine to build and test RecItem: cross compilers,
# Wine, Xvfb, picture tools, and TinyXML/jsoncpp built from Debian's own source
# packages for both Windows triplets. Idempotent: a second run only checks.
set -euo pipefail

DEPS_PREFIX="${RECITEM_DEPS:-/opt/recitem-deps}"
PACKAGES=(g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-tools wine wine64
  xvfb xauth xdotool imagemagick fonts-wqy-microhei libxrender1 libxrandr2 libxi6
  libxcursor1 libxfixes3 libxinerama1 libxcomposite1 dpkg-dev cmake ninja-build
  googletest python3-pil clang libclang-rt-14-dev x11-utils
  # Unihan's readings, for the pinyin res/tools/generate_catalogue.py writes into
  # the committed data sets (a build reads only those).
  unicode-data)
# Pinned: the versions the project was built and tested against.
TINYXML_VERSION="2.6.2-6+deb12u1"
JSONCPP_VERSION="1.9.5-4"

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

build_triplet() {
  local triplet=$1 prefix="$DEPS_PREFIX/$1"
  local stamp="$prefix/.built-tinyxml-$TINYXML_VERSION-jsoncpp-$JSONCPP_VERSION"
  [ -f "$stamp" ] && return 0
  echo "setup: building TinyXML and jsoncpp for $triplet"
  local work; work=$(mktemp -d)
  (
    cd "$work"
    apt-get source -qq "tinyxml=$TINYXML_VERSION" "libjsoncpp=$JSONCPP_VERSION" >/dev/null 2>&1 ||
      apt-get source -qq tinyxml libjsoncpp >/dev/null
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
    apt-get source -qq "tinyxml=$TINYXML_VERSION" "libjsoncpp=$JSONCPP_VERSION" >/dev/null 2>&1 ||
      apt-get source -qq tinyxml libjsoncpp >/dev/null
    rm -f ./*.dsc ./*.tar.*
    ln -sfn "$(basename "$(ls -d tinyxml-*/)")" tinyxml
    ln -sfn "$(basename "$(ls -d libjsoncpp-*/)")" jsoncpp
  )
  as_root touch "$stamp"
}

build_triplet x86_64-w64-mingw32
build_triplet i686-w64-mingw32
keep_sources
echo "setup: ready (deps in $DEPS_PREFIX)"

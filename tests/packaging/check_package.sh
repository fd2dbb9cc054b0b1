#!/usr/bin/env bash
# Validates the desktop entry and the metainfo, installs into a scratch root,
# builds the Debian package and unpacks it into another, and checks that every
# file lands where the desktop looks for it.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
id=jp.widmark.Calculator
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop-file-validate "$source_dir/packaging/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$source_dir/packaging/$id.metainfo.xml" \
  || fail "metainfo does not validate"

expected=(
  usr/bin/widmark
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/16x16/apps/$id.png
  usr/share/icons/hicolor/32x32/apps/$id.png
  usr/share/icons/hicolor/48x48/apps/$id.png
)
check_tree() {  # ROOT WHAT
  for file in "${expected[@]}"; do
    [[ -f $1/$file ]] || fail "$2 lacks /$file"
  done
  [[ -x $1/usr/bin/widmark ]] || fail "$2: /usr/bin/widmark is not executable"
  for size in 16 32 48; do
    local png=$1/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $png ]] || continue
    # PNG header: width and height, big-endian, at bytes 16 to 23.
    local dims
    dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')
    [[ $dims == " 0 0 0 $size 0 0 0 $size" ]] || fail "$2: the ${size}px icon is ${dims}"
  done
  grep -qx "Exec=widmark" "$1/usr/share/applications/$id.desktop" || fail "$2: Exec is not widmark"
  grep -qx "Icon=$id" "$1/usr/share/applications/$id.desktop" || fail "$2: Icon is not $id"
}

DESTDIR=$scratch/install cmake --install "$build_dir" --prefix /usr >/dev/null
check_tree "$scratch/install" "cmake --install"

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >/dev/null
packages=("$scratch"/package/widmark_*.deb)
if [[ ! -f ${packages[0]} ]]; then
  fail "cpack made no Debian package"
else
  dpkg-deb -x "${packages[0]}" "$scratch/root"
  check_tree "$scratch/root" "the package"
  depends=$(dpkg-deb -f "${packages[0]}" Depends)
  for needed in libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
fi

((failures == 0)) && echo "package and installation: every file in place"
exit $((failures > 0))

#!/usr/bin/env bash
# Validates the desktop entry and the metainfo, installs into a scratch root,
# builds the Debian package and unpacks it into another, and checks that every
# file lands where the desktop looks for it, that lintian finds nothing, that
# the package depends on what the program needs, once each, and that the
# program carries Debian's hardening.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
id=jp.widmark.calculator
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop-file-validate "$source_dir/packaging/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$source_dir/packaging/$id.metainfo.xml" \
  || fail "metainfo does not validate"

# The desktop id, the window's (setDesktopFileName) and the component id agree.
grep -q "<id>$id</id>" "$source_dir/packaging/$id.metainfo.xml" || fail "the component id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$source_dir/packaging/$id.metainfo.xml" || fail "the metainfo launches no $id.desktop"
grep -q "<project_license>MIT</project_license>" "$source_dir/packaging/$id.metainfo.xml" \
  || fail "the metainfo does not say MIT"
grep -qx "StartupNotify=true" "$source_dir/packaging/$id.desktop" || fail "no StartupNotify=true"

# The committed icons are what make_icons.py draws now.
mkdir "$scratch/icons"
(cd "$scratch/icons" && python3 "$source_dir/ui/qt/icons/make_icons.py")
for drawn in "$scratch"/icons/*; do
  cmp -s "$drawn" "$source_dir/ui/qt/icons/${drawn##*/}" \
    || fail "ui/qt/icons/${drawn##*/} is not what make_icons.py draws: run it in ui/qt/icons"
done

sizes=(16 24 32 48 64 128 256)
expected=(
  usr/bin/widmark
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/widmark.1.gz
  usr/share/man/ja/man1/widmark.1.gz
  usr/share/doc/widmark/copyright
  usr/share/doc/widmark/changelog.Debian.gz
)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
check_tree() {  # ROOT WHAT
  for file in "${expected[@]}"; do
    [[ -f $1/$file ]] || fail "$2 lacks /$file"
  done
  [[ -x $1/usr/bin/widmark ]] || fail "$2: /usr/bin/widmark is not executable"
  for page in "$1"/usr/share/man/man1/widmark.1.gz "$1"/usr/share/man/ja/man1/widmark.1.gz; do
    [[ -f $page ]] || continue
    # Warnings of groff (a broken macro, a line it cannot break) count as faults.
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$2: ${page#$1} has groff warnings: $warnings"
    zcat "$page" | grep -q '^\.SH' || fail "$2: ${page#$1} has no sections"
  done
  grep -q "Permission is hereby granted" "$1/usr/share/doc/widmark/copyright" 2>/dev/null \
    || fail "$2: the copyright file does not carry the MIT licence"
  for size in "${sizes[@]}"; do
    local png=$1/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $png ]] || continue
    # PNG header: width and height, big-endian, at bytes 16 to 23.
    local dims
    dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [[ $dims == "$(printf '%08x%08x' "$size" "$size")" ]] \
      || fail "$2: the ${size}px icon's header says ${dims} (width, height in hex)"
  done
  # The scalable icon is the same picture: drawn at 256 pixels it matches the
  # 256-pixel image pixel for pixel.
  local icons=$1/usr/share/icons/hicolor
  if [[ -f $icons/scalable/apps/$id.svg && -f $icons/256x256/apps/$id.png ]]; then
    rsvg-convert -w 256 -h 256 "$icons/scalable/apps/$id.svg" -o "$scratch/svg.png"
    local differing
    differing=$(compare -metric AE "$scratch/svg.png" "$icons/256x256/apps/$id.png" null: 2>&1)
    [[ $differing == 0 ]] || fail "$2: the scalable icon differs from the 256px one in $differing pixels"
  fi
  # libcups and what it drags in load at the first print, not at every start.
  if [[ -x $1/usr/bin/widmark ]] && ldd "$1/usr/bin/widmark" | grep -q 'libcups\.'; then
    fail "$2: the program links libcups"
  fi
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
  # Exactly these, each once: the libraries the program links, as
  # dpkg-shlibdeps finds them, and the font of the window's glyphs. The text
  # box reads QLineEdit's private state, which binds the program to the one
  # build of Qt that qt6-base-abi names. libcups2, loaded at the first print,
  # tells whether the print system took a job.
  depends=$(dpkg-deb -f "${packages[0]}" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort)
  wanted=$(printf '%s\n' fonts-ipafont-gothic libc6 libcups2 libgcc-s1 libqt6core6 libqt6gui6 \
    libqt6printsupport6 libqt6widgets6 libstdc++6 qt6-base-abi | sort)
  [[ $depends == "$wanted" ]] \
    || fail "the package depends on $(echo $depends), not on $(echo $wanted)"
  # Recommended: Qt's Japanese texts and its Wayland platform plugin.
  recommends=$(dpkg-deb -f "${packages[0]}" Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort)
  wanted=$(printf '%s\n' qt6-translations-l10n qt6-wayland | sort)
  [[ $recommends == "$wanted" ]] \
    || fail "the package recommends $(echo $recommends), not $(echo $wanted)"

  # Lintian: no error, no warning.
  lintian --fail-on error,warning "${packages[0]}" >"$scratch/lintian" 2>&1 \
    || fail "lintian: $(grep -v 'root privileges' "$scratch/lintian")"

  # The hardening of dpkg-buildflags, seen in the packaged program.
  binary=$scratch/root/usr/bin/widmark
  readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "the program is not linked with -z now"
  readelf -lW "$binary" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
  readelf -h "$binary" | grep -q 'Type: *DYN' || fail "the program is not a PIE"
  symbols=$(readelf --dyn-syms -W "$binary")
  grep -q __stack_chk_fail <<<"$symbols" || fail "the program has no stack protector"
  grep -E '__[a-z0-9_]+_chk\b' <<<"$symbols" | grep -qv __stack_chk \
    || fail "the program calls no fortified (_chk) function"
fi

((failures == 0)) && echo "package and installation: every file in place"
exit $((failures > 0))

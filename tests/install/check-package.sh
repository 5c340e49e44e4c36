#!/usr/bin/env bash
# Builds the Debian package from the programs already built and checks what it holds and what it
# depends on. Usage: check-package.sh CPACK BUILD_DIR OUT_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out" && mkdir -p "$out"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack did not build the package"; }
debs=("$out"/tabrix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tabrix_*.deb in $out"
deb=${debs[0]}
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
echo "$contents"
for entry in "-rwxr-xr-x ./usr/bin/tabrix" "-rwxr-xr-x ./usr/bin/tabrix-install" \
  "-rwxr-xr-x ./usr/libexec/tabrix/tabrix-mdb-reader" "-rwxr-xr-x ./usr/libexec/tabrix/tabrix-xlsx-writer" \
  "-rw-r--r-- ./usr/share/applications/tabrix.desktop" "-rw-r--r-- ./usr/share/mime/packages/tabrix.xml" \
  "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/tabrix.svg" \
  "-rw-r--r-- ./usr/share/doc/tabrix/copyright" "-rw-r--r-- ./usr/share/doc/tabrix/changelog.Debian.gz"; do
  mode=${entry%% *} path=${entry#* }
  grep -Eq -- "^${mode} .* ${path//./\\.}\$" <<<"$contents" || fail "no $path ($mode) in the package"
done

desktop=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/applications/tabrix.desktop)
for line in "Type=Application" "Exec=tabrix %f" "Icon=tabrix" "Categories=Office;Database;"; do
  grep -qxF "$line" <<<"$desktop" || fail "the desktop entry lacks $line"
done
# "Open With" offers Tabrix for every kind of file it opens by name.
mime=$(sed -n 's/^MimeType=//p' <<<"$desktop")
for type in text/plain text/csv application/vnd.openxmlformats-officedocument.spreadsheetml.sheet \
  application/vnd.oasis.opendocument.spreadsheet application/x-spss-sav application/x-stata-dta; do
  grep -qF ";$type;" <<<";$mime" || fail "the desktop entry does not declare $type: $mime"
done

# Read the whole icon first: grep -q stops early, and under pipefail tar's broken pipe fails the check.
icon=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/icons/hicolor/scalable/apps/tabrix.svg)
grep -q '<svg' <<<"$icon" || fail "the icon is not an SVG picture"

info=$(dpkg-deb -I "$deb")
echo "$info"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
[ -n "$depends" ] || fail "the package declares no dependencies"
# Computed from the programs' libraries: the C and C++ runtimes, Qt and the libraries Tabrix links.
for package in libc6 'libstdc\+\+6' libqt6core6 libqt6gui6 libqt6widgets6 'libsodium[0-9]+' 'libmdb[0-9]+'; do
  grep -Eq "(^|, )${package}( \(|,|\$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
if grep -Eq -- '-dev( |,|$)' <<<"$depends"; then fail "Depends names a development package: $depends"; fi
# The changelog: compressed at the highest level without a stored name or time, and its newest
# entry is this version.
version=$(sed -n 's/^ Version: //p' <<<"$info")
changelog=$out/changelog.Debian.gz
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tabrix/changelog.Debian.gz >"$changelog"
header=$(od -An -tx1 -N10 "$changelog" | tr -d ' \n')
# gzip's header: magic, deflate, no flags (so no name), time 0, best compression, Unix.
[ "$header" = "1f8b0800000000000203" ] || fail "the changelog is not compressed with gzip -9n (header $header)"
first=$(gzip -dc "$changelog" | sed -n 1p)
[[ "$first" == "tabrix ($version) "* ]] || fail "the changelog's newest entry is not version $version: $first"

# Debian's own checks: any error fails (warnings and notes are shown).
command -v lintian >/dev/null || fail "lintian is not installed (scripts/packages.txt lists it)"
lintian_out=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) ||
  { echo "$lintian_out"; fail "lintian reports errors"; }
echo "lintian:"
echo "$lintian_out"
echo "package checked"

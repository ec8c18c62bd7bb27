#!/usr/bin/env bash
# Builds the Debian package, checks it with Debian's lintian (no error, no
# warning), unpacks it into a throw-away root, validates its desktop entry
# and AppStream metainfo, renders its manual page, and runs the desktop test
# on the packaged program.
#
#   package_test.sh BUILD_DIR SCREEN_CHECK
set -euo pipefail
build=$1
check=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/*.deb)
echo "package: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || { echo "FAIL: dpkg-shlibdeps did not fill in Depends"; exit 1; }
# Qt loads its Wayland plugin at run time, where dpkg-shlibdeps cannot see it.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-wayland* ]] || { echo "FAIL: the package does not recommend qt6-wayland ($recommends)"; exit 1; }
echo "recommends: $recommends"
# lintian refuses to be quiet about running as root; its findings go to stdout.
if ! lintian --fail-on error,warning "$deb" 2>/dev/null; then
    echo "FAIL: lintian reports errors or warnings on the package"
    exit 1
fi
echo "lintian: no error, no warning"

root=$work/root
dpkg-deb -x "$deb" "$root"
id=org.hsvcolourmodels.hsv
for file in usr/bin/hsv "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/48x48/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            usr/share/man/man1/hsv.1.gz usr/share/man/sl/man1/hsv.1.gz usr/share/doc/hsv/copyright \
            usr/share/doc/hsv/changelog.gz; do
    [[ -s $root/$file ]] || { echo "FAIL: the package lacks /$file"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
# The manual page renders without a complaint and documents every option.
manual=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/hsv.1.gz" 2>"$work/man.stderr")
[[ ! -s $work/man.stderr ]] || { echo "FAIL: man complains:"; cat "$work/man.stderr"; exit 1; }
for option in --export --face --scale --paper --colour --solid --azimuth --elevation --cut --hue-section --explain --help --version \
              "EXIT STATUS"; do
    grep -q -- "$option" <<<"$manual" || { echo "FAIL: the manual page does not mention $option"; exit 1; }
done
echo "manual page: $(head -n 1 <<<"$manual" | tr -s ' ')"
# And the Slovene one, which man shows a Slovene reader: the same options, in Slovene.
manual=$(LANG=sl_SI.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/sl/man1/hsv.1.gz" 2>"$work/man.stderr")
[[ ! -s $work/man.stderr ]] || { echo "FAIL: man complains of the Slovene page:"; cat "$work/man.stderr"; exit 1; }
for option in --export --face --scale --paper --colour --solid --azimuth --elevation --cut --hue-section --explain --help --version \
              "IZHODNA VREDNOST" "šeststrano piramido"; do
    grep -q -- "$option" <<<"$manual" || { echo "FAIL: the Slovene manual page does not mention $option"; exit 1; }
done
echo "Slovene manual page: $(head -n 1 <<<"$manual" | tr -s ' ')"

"$here/e2e/desktop_test.sh" "$root/usr/bin/hsv" "$check" "$build/package-desktop"

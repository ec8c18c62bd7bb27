#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a throw-away root, validates
# its desktop entry and AppStream metainfo, and runs the desktop test on the
# packaged program.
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

root=$work/root
dpkg-deb -x "$deb" "$root"
id=org.hsvcolourmodels.hsv
for file in usr/bin/hsv "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/48x48/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    [[ -s $root/$file ]] || { echo "FAIL: the package lacks /$file"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

"$here/e2e/desktop_test.sh" "$root/usr/bin/hsv" "$check" "$build/package-desktop"

#!/usr/bin/env bash
# Makes the Debian package from the release build in build/ (scripts/test.sh built it), installs it
# into a scratch root with dpkg, starts the installed game headless on a scenario with no content
# flag, and removes the package again. The machine's own system is not touched: the scratch root
# has a dpkg database of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scenario=tests/scenarios/shot_bullseye.txt

rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -G DEB >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(realpath "$build"/package/sniper_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
# apt only works out what installing it would take: every dependency must be there to be had.
apt-get install --simulate --no-install-recommends "$deb" >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch database knows none of the system's libraries (apt has checked them above), so
# dpkg is told to install over its complaints about them.
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log" >&2; exit 1; }
echo "installed into the scratch root: $(dpkg --root="$root" -L sniper | wc -l) paths"
for file in usr/bin/sniper usr/share/sniper/content/project.json usr/share/applications/org.sniper.game.desktop \
            usr/share/metainfo/org.sniper.game.metainfo.xml; do
  [ -f "$root/$file" ] || { echo "the package has no $file" >&2; exit 1; }
done
for side in 16 24 32 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${side}x${side}/apps/org.sniper.game.png" ] ||
    { echo "the package has no ${side}x${side} icon" >&2; exit 1; }
done

appstreamcli validate --no-net "$root/usr/share/metainfo/org.sniper.game.metainfo.xml" >/dev/null

data=$scratch/data
env -u SNIPER_CONTENT_DIR "$root/usr/bin/sniper" --headless --script "$scenario" --data-dir "$data" --seed 1 \
  >"$scratch/run.log" 2>&1 || { cat "$scratch/run.log" >&2; echo "the installed game failed $scenario" >&2; exit 1; }
grep -qF "content from $root/usr/share/sniper/content" "$data/sniper.log" ||
  { echo "the installed game did not read its installed content:" >&2; grep "content from" "$data/sniper.log" >&2; exit 1; }
echo "the installed game ran $scenario on its installed content"

dpkg --root="$root" --force-not-root --log=/dev/null -r sniper >/dev/null
[ ! -e "$root/usr/bin/sniper" ] || { echo "removing the package left usr/bin/sniper" >&2; exit 1; }
echo "removed the package"

#!/usr/bin/env bash
# Builds the Debian package (build/package/veltrom_<version>_<arch>.deb) and checks what it installs with
# the desktop's own validators.
#   scripts/package.sh           build and validate
#   scripts/package.sh --check   also install the package here and start the program as an ordinary user
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev file desktop-file-utils appstream
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/veltrom_*.deb)
echo "Built $deb"

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
dpkg-deb -x "$deb" "$staging"
desktop-file-validate "$staging/usr/share/applications/com.karsby.Veltrom.desktop"
appstreamcli validate --no-net --pedantic "$staging/usr/share/metainfo/com.karsby.Veltrom.metainfo.xml"
echo "The menu entry and the software-centre description validate."

if [ "${1:-}" = "--check" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq "./$deb" >/dev/null
  id veltrom-check >/dev/null 2>&1 || useradd --create-home veltrom-check
  runuser -u veltrom-check -- veltrom --version
  # The window comes up (offscreen) and stays until stopped; its settings folder is the user's own.
  code=0
  runuser -u veltrom-check -- env QT_QPA_PLATFORM=offscreen timeout 5 veltrom || code=$?
  [ "$code" -eq 124 ] || { echo "the program did not keep running: exit $code"; exit 1; }
  [ -d ~veltrom-check/.config/veltrom ] || { echo "no settings folder in the user's configuration"; exit 1; }
  # The commands for scripts find Graphviz's layout and SVG plugins where the package's dependencies put them.
  home=$(eval echo ~veltrom-check)
  printf '0|First|0||46000|0|Main|0|0\r\n1|Second|0|0|46000|0|Work|0|0\r\n' > "$home/check.vtm"
  chown veltrom-check "$home/check.vtm"
  runuser -u veltrom-check -- veltrom --graph "$home/check.vtm" 1 "$home/check.svg"
  grep -q '<title>task1&#45;&gt;task0</title>' "$home/check.svg" || { echo "no picture from --graph"; exit 1; }
  echo "Installed; the program starts as an ordinary user, keeps its settings in ~/.config/veltrom and draws pictures."
fi

#!/usr/bin/env bash
# Installs what is missing, builds the client (Release), creates the embedded demo database on the
# first run and opens the client on it.
#   ./demo.sh           as a dealer installation (code 1203, terminal 2)
#   ./demo.sh rep       as a sales rep installation
#   ./demo.sh support   as a sales-support installation
set -euo pipefail
cd "$(dirname "$0")"
KIND="${1:-dealer}"
./scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build-release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLURDA_BUILD_TESTS=OFF -DLURDA_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target lurda lurda-demodata

BIN="$PWD/$BUILD_DIR/bin"
DATA="$PWD/demo-data"
# The demo's dates are placed around the day it is made, so the "today" lists of the rep and
# support panels have rows; a database made on an earlier day is made again (KEEP_DEMO=1 keeps it).
TODAY=$(date +%F)
if [ -f "$DATA/sirket.db" ] && [ "$(cat "$DATA/gun" 2>/dev/null)" != "$TODAY" ] && [ "${KEEP_DEMO:-0}" != 1 ]; then
  echo "The demo database was made on another day; making it again for $TODAY ..."
  rm -f "$DATA/sirket.db"
fi
if [ ! -f "$DATA/sirket.db" ]; then
  echo "Creating the demo database in $DATA ..."
  mkdir -p "$DATA"
  "$BIN/lurda-demodata" --out "$DATA" --today "$TODAY" | tee "$DATA/girisler.txt"
  echo "$TODAY" > "$DATA/gun"
fi

# The installation's identity lives in Ayarlar.ini beside the executable ([Kurulum]).
case "$KIND" in
  dealer|bayi)      CODE=1203; TERMINAL=2; GIRIS=1 ;;
  rep|plasiyer)     CODE=$(awk '$4=="plasiyer"{print $1; exit}' "$DATA/girisler.txt"); TERMINAL=1; GIRIS=0 ;;
  support|destek)   CODE=$(awk '$4=="destek"{print $1; exit}' "$DATA/girisler.txt"); TERMINAL=1; GIRIS=0 ;;
  *) echo "usage: $0 [dealer|rep|support]" >&2; exit 2 ;;
esac
cat > "$BIN/Ayarlar.ini" <<INI
[Connect]
Gomulu=$DATA

[Kurulum]
KullaniciKodu=$CODE
TerminalNo=$TERMINAL
GirisTuru=$GIRIS

[Giris]
bayi_kodu=$CODE
INI
# The demo's payment and returns pages are files of the demo data folder: only this copy of
# Dagitim.ini names their folder, and only there does the client open file addresses.
{ cat deploy/Dagitim.ini; printf '\n[Demo]\n; the demo web pages (written by lurda-demodata)\nSayfaKlasoru=%s\n' "$DATA/web"; } \
  > "$BIN/Dagitim.ini"
# Qt WebEngine (the embedded pages) refuses to start as root without this.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
echo "Demo logins (code, password, terminal, kind):"
cat "$DATA/girisler.txt"
exec "$BIN/lurda"

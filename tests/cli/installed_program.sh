#!/usr/bin/env bash
# Installs the build into a fresh prefix, then checks what a desktop gets from it:
#   install  - every shipped data file, the desktop entry, the icons and the metainfo are there
#   desktop  - desktop-file-validate passes on the desktop entry
#   appdata  - appstreamcli validate --no-net passes on the metainfo
#   start    - the installed program, started offscreen on an empty program folder, fills it
#              from the install (the sample database passes --check), ends gracefully on
#              SIGTERM and writes nothing into the install
# Usage: installed_program.sh BUILD_DIR SOURCE_DIR WORK_DIR CHECK
set -euo pipefail
build=$1 source=$2 work=$3 check=$4
prefix=$work/prefix
id=io.github.tamarel.Tamarel

install_once() {
  rm -rf "$work"
  mkdir -p "$work"
  cmake --install "$build" --prefix "$prefix" >/dev/null
}

case $check in
  install)
    install_once
    for file in bin/tamarel share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
                share/icons/hicolor/scalable/apps/$id.svg; do
      [ -f "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
    done
    for size in 16 24 32 48 64 128 256; do
      [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || { echo "missing icon $size"; exit 1; }
    done
    (cd "$source/data" && find . -type f) | while read -r file; do
      cmp -s "$source/data/$file" "$prefix/share/tamarel/$file" || { echo "not installed: $file"; exit 1; }
    done
    echo "installed"
    ;;
  desktop)
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    grep -q '^Exec=tamarel /T=$' "$prefix/share/applications/$id.desktop"
    echo "desktop entry valid"
    ;;
  appdata)
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
    ;;
  start)
    home=$work/home
    rm -rf "$home"
    listing() { (cd "$prefix" && find . | sort); }
    # A file only the install has: it must reach the program folder, which shows the folder is
    # filled from the install and not from the source tree the program was built from.
    echo "installed" >"$prefix/share/tamarel/only-in-the-install.txt"
    before=$(listing)
    chmod -R a-w "$prefix"
    trap 'chmod -R u+w "$prefix"' EXIT
    TAMAREL_HOME=$home QT_QPA_PLATFORM=offscreen "$prefix/bin/tamarel" &
    pid=$!
    for _ in $(seq 1 300); do
      [ -f "$home/DBEngl.tl" ] && [ -f "$home/TL2.lng" ] && break
      kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself"; wait "$pid"; exit 1; }
      sleep 0.1
    done
    # Ask it to end only once it catches SIGTERM (bit 15 of SigCgt), as a running program does.
    catches_term() { local caught; caught=$(awk '/^SigCgt/ {print $2}' "/proc/$pid/status" 2>/dev/null) &&
                     (( (16#${caught: -4} >> 14) & 1 )); }
    for _ in $(seq 1 600); do catches_term && break; sleep 0.1; done
    kill -TERM "$pid"
    code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; exit 1; }
    [ "$(listing)" = "$before" ] || { echo "the program wrote into its install"; exit 1; }
    (cd "$source/data" && find . -type f && echo ./only-in-the-install.txt) | while read -r file; do
      [ -f "$home/$file" ] || { echo "not seeded: $file"; exit 1; }
    done
    QT_QPA_PLATFORM=offscreen "$prefix/bin/tamarel" --check "$home/DBEngl.tl"
    ;;
esac

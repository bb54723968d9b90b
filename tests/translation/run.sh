#!/bin/bash
# The translation checks, with Qt's own lupdate and lrelease on the program's
# sources as they are now.
#   run.sh pseudo LUPDATE LRELEASE SOURCES TEST_BINARY
#     builds a pseudo-translation and runs the window texts under it;
#   run.sh complete LUPDATE SOURCES TS...
#     brings copies of the .ts files up to date and fails on any entry left
#     to translate.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
case "$1" in
pseudo)
  lupdate="$2" lrelease="$3" sources="$4" binary="$5"
  "$lupdate" -silent -locations none -recursive "$sources" -ts "$work/telvarin_xx.ts"
  python3 "$here/pseudo_translate.py" "$work/telvarin_xx.ts" "$work/pseudo.ts"
  "$lrelease" -silent "$work/pseudo.ts" -qm "$work/pseudo.qm"
  TELVARIN_TEXTS_TRANSLATION="$work/pseudo.qm" QT_QPA_PLATFORM=offscreen \
    "$binary" --gtest_filter='*Pseudo*'
  ;;
complete)
  lupdate="$2" sources="$3"
  shift 3
  copies=()
  for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
  done
  "$lupdate" -silent -locations none -recursive "$sources" -ts "${copies[@]}"
  python3 "$here/unfinished.py" "${copies[@]}"
  ;;
esac

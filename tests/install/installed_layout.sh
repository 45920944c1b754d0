#!/bin/sh
# Installs the build into an empty prefix and checks that each file lies where the game, menus and software
# centres look for it: the program in bin/, all its data in share/quillfen/ (where it looks from bin/..).
set -eu
source_dir="$1" build_dir="$2" prefix="$3"

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
for file in bin/quillfen share/quillfen/icon.png share/applications/com.zorvik.quillfenvesk.desktop \
  share/metainfo/com.zorvik.quillfenvesk.metainfo.xml share/icons/hicolor/256x256/apps/com.zorvik.quillfenvesk.png; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
[ -x "$prefix/bin/quillfen" ] || { echo "not executable: bin/quillfen"; status=1; }
diff -rq "$source_dir/assets" "$prefix/share/quillfen/assets" || status=1
rm -rf "$prefix"
exit $status

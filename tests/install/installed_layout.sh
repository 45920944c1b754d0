#!/bin/sh
# Installs the build into a fresh prefix as `make install` does and checks that each file lies where the game,
# menus and software centres look for it: the program in bin/, all its data in share/quillfen/ (where it looks
# from bin/..). Then uninstalls it as `make uninstall` does: nothing is left but a folder that was there before
# with someone else's file in it.
set -eu
source_dir="$1" build_dir="$2" prefix="$3"

rm -rf "$prefix"
mkdir -p "$prefix/share/applications"
: > "$prefix/share/applications/other.desktop"
"$source_dir/tools/install-game" "$build_dir" "$prefix" >/dev/null

status=0
for file in bin/quillfen share/quillfen/icon.png share/applications/com.zorvik.quillfenvesk.desktop \
  share/metainfo/com.zorvik.quillfenvesk.metainfo.xml share/icons/hicolor/256x256/apps/com.zorvik.quillfenvesk.png; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
[ -x "$prefix/bin/quillfen" ] || { echo "not executable: bin/quillfen"; status=1; }
diff -rq "$source_dir/assets" "$prefix/share/quillfen/assets" || status=1
[ ! -e "$build_dir/install_manifest.txt" ] || { echo "install_manifest.txt left in the build folder"; status=1; }

"$source_dir/tools/uninstall-game" "$prefix" >/dev/null
left="$(cd "$prefix" && find . | sort | tr '\n' ' ')"
expected=". ./share ./share/applications ./share/applications/other.desktop "
[ "$left" = "$expected" ] || { echo "left after uninstall: $left"; status=1; }
rm -rf "$prefix"
exit $status

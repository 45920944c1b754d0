#!/bin/sh
# Starts a copy of the program beside a copy of its data that `damage` (a shell command run in the copy's
# folder) has spoilt, and checks that it fails with one line naming the folder and what is missing. It must
# do so before it opens a window: it is given a video driver that cannot, whose error would show instead.
# Usage: incomplete_data.sh <program> <source folder> <damage> <expected text after "are incomplete: ">
set -u
program="$1" source_dir="$2" damage="$3" expected="$4"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/quillfen"
cp -rs "$source_dir/assets" "$dir/assets"
ln -s "$source_dir/icon.png" "$dir/icon.png"
(cd "$dir" && sh -c "$damage") || exit 1
out=$(SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy timeout 10 "$dir/quillfen")
status=$?
echo "$out"
[ $status -eq 1 ] && [ "$out" = "Error : the game's pictures and sounds in $dir are incomplete: $expected" ]

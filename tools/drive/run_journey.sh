#!/bin/sh
# run_journey.sh PERSIO_DRIVE SCRIPT FOLDER
# Plays SCRIPT as a new player inside the subfolder "run" of FOLDER, where its saves and shots stay. A line
# "# options: ..." in the script replaces the default options.
set -eu
drive=$(realpath "$1")
script=$(realpath "$2")
run="$3/run"

options=$(sed -n 's/^# options: *//p' "$script")
rm -rf "$run"
mkdir -p "$run"
cd "$run"
# The options are split into words on purpose.
exec "$drive" --data-dir "$PWD/data" ${options:---lang en --no-gpu} "$script"

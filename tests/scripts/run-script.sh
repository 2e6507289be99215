#!/usr/bin/env bash
# run-script.sh PROGRAM SCRIPT FOLDER [OPTIONS...]: plays SCRIPT headless in a fresh FOLDER,
# which is also the run's data folder (its log, and its store with --data-dir).
set -eu
program=$1 script=$2 folder=$3
shift 3
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
CORVELA_DATA_DIR="$folder" exec "$program" --script "$script" "$@"

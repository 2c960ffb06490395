#!/usr/bin/env bash
#   in_npm.sh FOLDER COMMAND_LINE
# Runs a command line of the npm guide in bash, in FOLDER, which holds the packed file the guide
# names, with a home, npm's prefix and its cache in FOLDER, and nothing from the network, as a
# user who downloaded the file types it there, whose ~/.local/bin is on the PATH. After
# `npm uninstall` nothing of kestrav may be left in the prefix or the home.
set -euo pipefail
folder=$1
cd "$folder"
mkdir -p "$folder/home" "$folder/prefix"
HOME=$folder/home PATH=$folder/home/.local/bin:$folder/prefix/bin:$PATH \
    npm_config_prefix=$folder/prefix npm_config_cache=$folder/cache \
    npm_config_offline=true npm_config_audit=false npm_config_fund=false \
    npm_config_update_notifier=false bash -c "$2"
case $2 in
npm\ uninstall*)
    left=$(find "$folder/prefix" "$folder/home" -name 'kestrav*')
    [ -z "$left" ] || { echo "FAIL: '$2' leaves $left" >&2; exit 125; }
    ;;
esac

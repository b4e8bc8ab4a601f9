#!/usr/bin/env bash
# Lays out a demo host directory and game folder: host/ (LocalInfo.ini is written by
# the host at start) and game/ in today's common install: a stand-in LeagueClient.exe
# beside Game, and Config, where applying a plan writes
# Config/Champions/<Key>/Recommended/RecItem_<Key>.json for today's game (the older
# files go to Game/DATA/Characters); game/Air/assets/images/champions gets our
# stand-in portrait of every champion but a few left out on purpose.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:?usage: make-demo.sh <folder>}
mkdir -p "$demo/host/Config" "$demo/game/Game/DATA/Characters" "$demo/game/Config" \
  "$demo/game/Air/assets/images/champions"
# Never run: its presence beside Game is what marks the common install.
touch "$demo/game/LeagueClient.exe"
/usr/bin/python3 "$root/res/tools/generate_resources.py" --portraits "$demo/game/Air/assets/images/champions"

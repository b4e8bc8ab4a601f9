#!/usr/bin/env bash
# Lays out a demo host directory and game folder: host/ (LocalInfo.ini is written by
# the host at start), game/Game/DATA/Characters and game/Air/assets/images/champions.
set -euo pipefail
demo=${1:?usage: make-demo.sh <folder>}
mkdir -p "$demo/host/Config" "$demo/game/Game/DATA/Characters" "$demo/game/Air/assets/images/champions"

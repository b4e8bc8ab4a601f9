#!/usr/bin/env bash
# Lays out a demo host directory and game folder: host/ (LocalInfo.ini is written by
# the host at start), game/Game/DATA/Characters and game/Air/assets/images/champions,
# which gets our stand-in portrait of every champion but a few left out on purpose.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:?usage: make-demo.sh <folder>}
mkdir -p "$demo/host/Config" "$demo/game/Game/DATA/Characters" "$demo/game/Air/assets/images/champions"
/usr/bin/python3 "$root/res/tools/generate_resources.py" --portraits "$demo/game/Air/assets/images/champions"

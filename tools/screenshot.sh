#!/usr/bin/env bash
# Re-makes docs/screenshot.png, the README's picture, from the real program: builds
# what it needs of win64 and plays tests/e2e/readme_screenshot.py under a private Xvfb
# and Wine prefix (the journeys' session in build/win64/e2e). Run it again when the UI
# changes, and look at the picture before committing it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/win64"
# Only what the picture needs: the probe, which brings the programs, the substitute
# host and the resource modules.
"$root/tools/build.sh" win64 e2e_probe >/dev/null
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$root/tests/e2e/readme_screenshot.py" \
  --build "$build" --out "${1:-$root/docs/screenshot.png}"

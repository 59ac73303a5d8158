#!/usr/bin/env bash
# Regenerates content/models, the glTF models and the PNG textures beside them, with tools/modelgen
# (see regenerate-content.sh, which clears the models first: the textures are cleared here).
set -euo pipefail
cd "$(dirname "$0")/.."
rm -f content/models/*.png
exec scripts/regenerate-content.sh modelgen models glb "$@"

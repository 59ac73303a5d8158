#!/usr/bin/env bash
# Regenerates content/sounds with tools/soundgen (see regenerate-content.sh).
exec "$(dirname "$0")/regenerate-content.sh" soundgen sounds wav "$@"

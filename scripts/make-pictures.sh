#!/usr/bin/env bash
# Regenerates content/pictures with tools/picturegen (see regenerate-content.sh).
exec "$(dirname "$0")/regenerate-content.sh" picturegen pictures png "$@"

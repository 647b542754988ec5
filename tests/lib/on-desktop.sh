#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a desktop of its own: a private Xvfb with openbox.
#   on-desktop.sh <width>x<height> <command>...
set -euo pipefail
. "$(dirname "$0")/desktop.sh"
trap desktop_cleanup EXIT
desktop_start "$1"
shift
"$@"

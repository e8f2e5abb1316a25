#!/usr/bin/env bash
# The browser build's checks in headless Chromium (checks.js):
#   tools/web/browser/run_checks.sh SITE_DIR [DESKTOP_LOBBY_PNG]
# Installs the npm client's pieces (puppeteer-core, pinned by package-lock.json) the first time; the
# browser is Debian's chromium, never one of npm's downloads.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
site=$(cd "$1" && pwd)
desktop_lobby=${2:+$(cd "$(dirname "$2")" && pwd)/$(basename "$2")}

if [[ ! -d $here/node_modules/puppeteer-core || $here/package-lock.json -nt $here/node_modules ]]; then
    (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    touch "$here/node_modules"
fi
cd "$here"
exec node checks.js "$site" ${desktop_lobby:+"$desktop_lobby"}

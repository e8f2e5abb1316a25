#!/usr/bin/env bash
# Puts the browser build together as a folder of static files any web server can host:
#   tools/web/make_site.sh BUILD_DIR SITE_DIR
# BUILD_DIR holds velmora.js and velmora.wasm (emcmake's build); SITE_DIR gets them, the page
# (src/app/web/page/), and the content packed for emscripten's file system in two downloads:
# content-start (what the splash and the start menu need, fetched with the program) and content-rest
# (everything else, fetched while the start menu shows). site.json gives each file's size.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build_dir=$1
site_dir=$2
packager=${EMSCRIPTEN_ROOT:-/usr/share/emscripten}/tools/file_packager.py

# The first download's content: every scene file (the game checks a scene exists before it loads
# it), the fonts, the sounds (the sound output makes every clip when the game starts) and the small
# tables the start menu reads. Everything else under content/ is the rest.
start_content=(scenes fonts sounds materials.json settings.json sounds.json)

rm -rf "$site_dir"
mkdir -p "$site_dir"
cp "$build_dir/velmora.js" "$build_dir/velmora.wasm" "$site_dir/"
cp -r src/app/web/page/. "$site_dir/"

pack() {
    local name=$1
    shift
    local preload=()
    for path in "$@"; do
        preload+=("content/$path@/content/$path")
    done
    python3 "$packager" "$site_dir/$name.data" --preload "${preload[@]}" --js-output="$site_dir/$name.js" \
        --no-node 2>&1 >/dev/null | { grep -v "Remember to build the main file" >&2 || true; }
}

pack content-start "${start_content[@]}"
mapfile -t rest_content < <(cd content && for entry in *; do
    keep=true
    for start in "${start_content[@]}"; do [[ $entry == "$start" ]] && keep=false; done
    $keep && echo "$entry"
done)
pack content-rest "${rest_content[@]}"

# The files the page fetches before the splash, and what they weigh sent compressed (gzip -9, as a web
# server with compression sends them): the checks hold the first download under 15 MB.
python3 - "$site_dir" <<'PY'
import gzip, json, os, sys
site = sys.argv[1]
first = ["index.html", "page.css", "page.js", "site.json", "velmora.js", "velmora.wasm",
         "content-start.js", "content-start.data"]
sizes = {name: os.path.getsize(os.path.join(site, name))
         for name in sorted(os.listdir(site)) if os.path.isfile(os.path.join(site, name))}
compressed = 0
for name in first:
    if name != "site.json":
        with open(os.path.join(site, name), "rb") as f:
            compressed += len(gzip.compress(f.read(), 9, mtime=0))
with open(os.path.join(site, "site.json"), "w") as f:
    json.dump({"sizes": sizes, "first_download": first, "first_download_compressed": compressed}, f,
              indent=1, sort_keys=True)
    f.write("\n")
print(f"web: the first download (the program, the page and the start menu's content) is "
      f"{compressed / 1e6:.1f} MB compressed; the rest of the content {sizes['content-rest.data'] / 1e6:.1f} MB")
PY
echo "web: the site is in $site_dir ($(du -sh "$site_dir" | cut -f1))"

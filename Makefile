# The README's commands. A thin wrapper over CMake: configure, build, run.
#   make play   install what is missing, build, start the game
#   make test   install what is missing, build, run every test
#   make screenshots  remake the README's pictures (docs/screenshots) in a virtual display
#   make autoplay  build, then play the whole story headless through the player's controls
#   make web    build the game for the browser into build-web/ (a folder of static files)
#   make web-serve  build it, then serve it on this machine (http://127.0.0.1:8080/)
#   make web-test   build it, then play it in headless Chromium (the CI's web checks)

BUILD_DIR      ?= build
ASAN_DIR       ?= build-asan
FUZZ_DIR       ?= build-fuzz
MUTANTS_DIR    ?= build-mutants
FUZZ_SECONDS   ?= 60
BUILD_TYPE     ?= RelWithDebInfo
VELMORA_WERROR ?= OFF
JOBS           ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS      ?= --scene splash
CMAKE_ARGS     ?=
# The browser build: its libraries, built once from Debian's source packages, are kept in
# WEB_DEPS_DIR (in the clone's ignored .cache/ unless told otherwise); its CMake folder; the site.
WEB_DEPS_DIR   ?= .cache/web-deps
WEB_BUILD_DIR  ?= build-emscripten
WEB_DIR        ?= build-web
WEB_PORT       ?= 8080

SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c

# Ninja when it is there; a build folder keeps the generator it was made with.
GENERATOR = $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)

# configure(dir, build type, extra cmake arguments); warnings and errors still show.
define configure
	cmake -S . -B $(1) $(if $(wildcard $(1)/CMakeCache.txt),,$(GENERATOR)) \
	    -DCMAKE_BUILD_TYPE=$(2) -DVELMORA_WERROR=$(VELMORA_WERROR) $(3) $(CMAKE_ARGS) >/dev/null
endef

# compile(dir, targets...): on a terminal ninja keeps to one status line; in a
# log it would print a line per file, so there it prints only what fails.
define compile
	if [ -t 1 ] || ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt; then \
	    cmake --build $(1) -j $(JOBS) $(2); \
	else \
	    cmake --build $(1) -j $(JOBS) $(2) -- --quiet; \
	fi
endef

# ctest(dir): ctest prints two lines for every test; a log keeps only the
# failures, their output and the summary.
define ctest
	cd $(1); \
	if [ -t 1 ]; then \
	    ctest --output-on-failure --no-tests=error -j $(JOBS) --progress; \
	else \
	    ctest --output-on-failure --no-tests=error -j $(JOBS) \
	        | grep -vE '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$$'; \
	fi
endef

.PHONY: art all deps configure build test play autoplay soak bench screenshots format format-check check-content asan-test fuzz lightmaps mutants navigation web web-serve web-test clean

all: build

deps:
	@tools/deps.sh

# The whole story, English, 60 fps, from the splash with an empty profile to the start menu after
# the bonus ending, played through the on-screen controls; prints the story's timeline.
AUTOPLAY_ARGS ?= --autoplay all

autoplay: build
	$(BUILD_DIR)/velmora --headless $(AUTOPLAY_ARGS)

# The reliability soak (src/app/soak/soak.h): the story played by its routes under SOAK_SEEDS seeds, a
# process and a fresh profile each, at 20 to 240 fps with jittered frames, with random presses of
# every on-screen button, pauses, look and joystick drags, restarts and trips to the start menu;
# a line per seed and the figures. Fails on a crash, hang, soft-lock, stuck route or damaged save.
SOAK_SEEDS ?= 20
SOAK_ARGS  ?=

soak: build
	$(BUILD_DIR)/velmora --headless --soak $(SOAK_SEEDS) $(SOAK_ARGS)

# The ward's baked light (tools/art/stage_lightmaps.py, Cycles in Blender, on the plan of
# tools/lighting/lightmap_plan.py): the static lighting of the scene's start
# and of every light combination the game switches among, as atlases under content/lightmaps/ with
# their layout.json; then the scenes again, whose lighting behaviours list each folder's maps.
# Deterministic: run it after the ward's boxes or lamps change, and commit what it writes.
lightmaps:
	@tools/deps.sh --art
	python3 tools/art/make_art.py lightmaps
	python3 tools/ward/make_scenes.py

# The ward's art (tools/art/make_art.py): Blender, headless, builds the models and textures the scenes
# name into content/; its outputs are committed, so only this target needs Blender.
art:
	@tools/deps.sh --art
	python3 tools/art/make_art.py

# The ward's navigation mesh (tools/navigation/bake_navigation.cpp): Detour's tile data for every
# scene with walkable colliders, under content/navigation/, which a ward load reads instead of
# building the mesh. tools/ward/make_scenes.py runs it after writing the scenes; a test fails while
# the file is stale. Deterministic: commit what it writes.
navigation: build
	$(BUILD_DIR)/velmora_bake_navigation content

configure: deps
	@$(call configure,$(BUILD_DIR),$(BUILD_TYPE),)

build: configure
	@$(call compile,$(BUILD_DIR),)

test: build
	@$(call ctest,$(BUILD_DIR))

play: build
	$(BUILD_DIR)/velmora $(PLAY_ARGS)

bench: build
	$(BUILD_DIR)/velmora_bench

# The README's pictures, taken by the game's own screenshot command in a virtual display with the
# software renderer: the start menu, the lobby after the lift ride and the first telephone call, the
# last two on the autopilot's first night. Small on purpose: a 640x360 window.
SCREENSHOT_DIR = docs/screenshots
SCREENSHOT = LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' $(BUILD_DIR)/velmora --window 640x360

screenshots: build
	mkdir -p $(SCREENSHOT_DIR)
	rm -rf $(BUILD_DIR)/screenshot-profile && mkdir -p $(BUILD_DIR)/screenshot-profile
	$(SCREENSHOT) --scene scene_menu_awal --screenshot $(SCREENSHOT_DIR)/content_warning.png --at 2 \
	    --profile $(BUILD_DIR)/screenshot-profile
	echo '{"int": {"velmora.content_warning_shown": 1}}' > $(BUILD_DIR)/screenshot-profile/prefs.json
	$(SCREENSHOT) --scene scene_menu_awal --screenshot $(SCREENSHOT_DIR)/start_menu.png --at 2 \
	    --profile $(BUILD_DIR)/screenshot-profile
	$(SCREENSHOT) --autoplay 0 --screenshot $(SCREENSHOT_DIR)/lobby.png --at 26
	$(SCREENSHOT) --autoplay 0 --screenshot $(SCREENSHOT_DIR)/telephone_call.png --at 44
	$(SCREENSHOT) --autoplay 1 --seed 1 --screenshot $(SCREENSHOT_DIR)/lobby_dark.png --at 236
	$(SCREENSHOT) --autoplay 3 --seed 1 --screenshot $(SCREENSHOT_DIR)/bathroom_dark.png --at 156.7
	$(SCREENSHOT) --autoplay 3 --seed 1 --screenshot $(SCREENSHOT_DIR)/bathroom_lit.png --at 157.2
	$(SCREENSHOT) --autoplay 7 --seed 1 --screenshot $(SCREENSHOT_DIR)/flashback_fading_in.png --at 286.7
	$(SCREENSHOT) --autoplay 7 --seed 1 --screenshot $(SCREENSHOT_DIR)/flashback_mother.png --at 288.5
	$(SCREENSHOT) --autoplay 7 --seed 1 --screenshot $(SCREENSHOT_DIR)/ghost_group.png --at 455.5
	$(SCREENSHOT) --autoplay 9 --seed 1 --screenshot $(SCREENSHOT_DIR)/epilogue.png --at 40

# The one-line faults of tools/mutants/mutants.json, planted one at a time in a build folder of their
# own (MUTANTS_DIR): the code as it is must pass every test first; then each fault is built (only what
# it touches), the tests run fastest first and stop at the first that fails, and the file is put back.
# Lists the faults no test catches (and those whose text is no longer in their file). Niced; about 20
# minutes at JOBS=4 (see the README). Not part of CI.
mutants: deps
	@$(call configure,$(MUTANTS_DIR),$(BUILD_TYPE),)
	nice -n 10 python3 tools/mutants/run_mutants.py --build-dir $(MUTANTS_DIR) --jobs $(JOBS)

check-content: build
	$(BUILD_DIR)/velmora --check-content

# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own.
asan-test: deps
	@$(call configure,$(ASAN_DIR),Debug,-DVELMORA_SANITIZE=ON)
	@$(call compile,$(ASAN_DIR),--target velmora_tests velmora)
	@export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 UBSAN_OPTIONS=print_stacktrace=1; \
	    $(call ctest,$(ASAN_DIR))

# libFuzzer targets (fuzz/), built by clang in a folder of their own, each run for FUZZ_SECONDS.
# Warnings are the g++ build's business; here a clang-only warning must not stop the fuzzing.
fuzz: deps
	@$(call configure,$(FUZZ_DIR),RelWithDebInfo,-DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_WERROR=OFF)
	@$(call compile,$(FUZZ_DIR),--target velmora_fuzz_targets)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run_fuzz.sh $(FUZZ_DIR)

# The game for the browser (WebAssembly and WebGL 2): emscripten's CMake, the libraries from
# tools/web/build_deps.sh, then tools/web/make_site.sh puts the page, the program and the packed
# content into WEB_DIR. Emscripten's own tools run on node and find their modules in NODE_PATH.
# Warnings are the g++ build's business (as for make fuzz): emscripten's clang 14 warns otherwise.
web:
	@tools/deps.sh --web
	@JOBS=$(JOBS) tools/web/build_deps.sh $(WEB_DEPS_DIR)
	@export NODE_PATH=/usr/share/nodejs; \
	    emcmake cmake -S . -B $(WEB_BUILD_DIR) $(if $(wildcard $(WEB_BUILD_DIR)/CMakeCache.txt),,$(GENERATOR)) \
	        -DCMAKE_BUILD_TYPE=Release -DVELMORA_CCACHE=OFF -DVELMORA_WERROR=OFF \
	        -DVELMORA_WEB_DEPS=$(abspath $(WEB_DEPS_DIR)) >/dev/null; \
	    $(call compile,$(WEB_BUILD_DIR),)
	@tools/web/make_site.sh $(WEB_BUILD_DIR) $(WEB_DIR)

web-serve: web
	python3 tools/web/serve.py --port $(WEB_PORT) --dir $(WEB_DIR)

# The page in headless Chromium, played as a person plays it (touch with several fingers, the sound
# until the first touch and while hidden, keys, mouse and a gamepad), the autopilot's first night to
# its ending, Continue after a reload, the lobby's picture, and the browser killed while it copies
# the stored keys (tools/web/browser/).
web-test: web
	@tools/web/browser/run_checks.sh $(WEB_DIR)

FORMAT_FILES = $(shell find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) 2>/dev/null | sort)

format: deps
	@$(if $(FORMAT_FILES),clang-format -i $(FORMAT_FILES),true)

# Names the files that differ from .clang-format; `make format` fixes them.
format-check: deps
	@unformatted=$$(for f in $(FORMAT_FILES); do \
	    clang-format --dry-run --Werror "$$f" >/dev/null 2>&1 || echo "$$f"; done); \
	if [ -n "$$unformatted" ]; then \
	    echo "format-check: these files do not follow .clang-format (run make format):"; \
	    printf '  %s\n' $$unformatted; \
	    exit 1; \
	fi; \
	echo "format-check: $(words $(FORMAT_FILES)) files follow .clang-format"

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(WEB_BUILD_DIR) $(WEB_DIR)

# The two front doors: `make play` and `make test`.
BUILD ?= build
# make screenshots: where the pictures go, and at which output size (default 540x960).
SHOTS ?= docs/screenshots
SIZE ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

PREFIX ?= /usr/local

.PHONY: play test deps build release install bench asan fuzz screenshots clean web web-check web-serve web-test web-desktop web-test-built server server-bench

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DBREWMIRE_TESTS=OFF
	cmake --build $(BUILD)/release -j $(JOBS) --target brewmire

# The score server (see README, "The score server").
server: deps
	cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DBREWMIRE_TESTS=OFF
	cmake --build $(BUILD)/release -j $(JOBS) --target brewmire brewmire-server

# Verified runs a second per core, board reads under full verify load, memory (loopback only).
server-bench: server
	bench/server_bench.py --build $(BUILD)/release

play: release
	$(BUILD)/release/brewmire $(ARGS)

# The program, its content, a menu entry and the icon under PREFIX (default /usr/local).
install: release
	cmake --install $(BUILD)/release --prefix $(PREFIX)

build: deps
	cmake -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREWMIRE_TESTS=ON
	cmake --build $(BUILD)/test -j $(JOBS)

# The suite in order, then once more with each program's tests shuffled (the seed is
# printed; SEED=N replays one). ctest's counts line stays among the last lines.
test: build web-check
	JOBS=$(JOBS) scripts/shuffled-tests $(BUILD)/test $(SEED)
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS)

# The whole suite and a short autoplay soak under AddressSanitizer + UndefinedBehaviorSanitizer,
# leaks included (the suppressions cover leaks inside system libraries only).
SOAK_SEEDS ?= 1 7 42
SOAK_SECONDS ?= 600
asan: export ASAN_OPTIONS = detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
asan: export LSAN_OPTIONS = suppressions=$(CURDIR)/scripts/sanitizers/lsan.supp:print_suppressions=0
asan: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
asan: deps
	cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREWMIRE_TESTS=ON -DBREWMIRE_SANITIZE=ON
	cmake --build $(BUILD)/asan -j $(JOBS)
	cd $(BUILD)/asan && ctest --output-on-failure -j $(JOBS)
	@for seed in $(SOAK_SEEDS); do \
	  echo "soak: seed $$seed, $(SOAK_SECONDS) s of autoplay"; \
	  $(BUILD)/asan/brewmire --headless --autoplay --seed $$seed --seconds $(SOAK_SECONDS) \
	    --log $(BUILD)/asan/soak-$$seed.log || { tail -60 $(BUILD)/asan/soak-$$seed.log; exit 1; }; \
	done; echo "soak: clean"

# Every reader's libFuzzer target, built with clang (see fuzz/README.md for the runs).
fuzz: deps
	cmake -S . -B $(BUILD)/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBREWMIRE_TESTS=OFF -DBREWMIRE_FUZZ=ON
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target fuzz_targets
	@echo "Fuzz targets in $(BUILD)/fuzz/fuzz/ (see fuzz/README.md)."

# The browser build's game tick is measured too (in headless chromium, CPU 1x and 4x).
bench: deps web
	@[ -d web/tools/node_modules/ws ] || npm ci --prefix web/tools --no-audit --no-fund
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DBREWMIRE_TESTS=OFF -DBREWMIRE_BENCH=ON
	cmake --build $(BUILD)/bench -j $(JOBS) --target brewmire all
	bench/run.py $(BUILD)/bench $(BUILD)/web

# The browser build (see README, "In the browser"): Debian's emscripten, with the libraries
# that scripts/web-deps builds once into a cache folder outside the checkout.
export NODE_PATH ?= /usr/share/nodejs
export BREWMIRE_WEB_CACHE ?= $(HOME)/.cache/brewmire-web
# fmt and spdlog come from the first folder (built for WebAssembly's exceptions), found
# afresh at each configure (-U) so an older build folder does not keep the others.
WEB_PREFIX = $(BREWMIRE_WEB_CACHE)/prefix-wasm-eh;$(BREWMIRE_WEB_CACHE)/prefix
# emcmake's own emulator flag is one node 20 refuses.
WEB_EMULATOR = -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch"
# make web-serve HOST=0.0.0.0 serves every interface (a phone on the same network).
HOST ?= 127.0.0.1
PORT ?= 8080

web: deps
	@command -v emcc >/dev/null || { echo "make web needs emscripten: apt-get install emscripten"; exit 1; }
	@scripts/web-deps
	emcmake cmake -S . -B $(BUILD)/web-cmake -DCMAKE_BUILD_TYPE=Release -DBREWMIRE_TESTS=OFF \
	  -DCMAKE_PREFIX_PATH="$(WEB_PREFIX)" -DCMAKE_FIND_ROOT_PATH="$(WEB_PREFIX)" $(WEB_EMULATOR) \
	  -Ufmt_DIR -Uspdlog_DIR \
	  -DBREWMIRE_WEB_OUT=$(abspath $(BUILD))/web >/dev/null
	cmake --build $(BUILD)/web-cmake -j $(JOBS) --target brewmire_web
	@echo "The browser build is in $(BUILD)/web/ (make web-serve to play it)."

# make test also compiles the browser build and plays it in headless chromium (the browser
# test below), so a change that only the desktop build accepts, or that breaks the game in a
# browser, is caught before it lands. scripts/install-deps brings the toolchain; the first
# run builds the browser libraries into the cache (about five minutes), later runs reuse it.
web-check:
	@mkdir -p $(BUILD)
	@scripts/web-deps --check || echo "Building the browser libraries once into $(BREWMIRE_WEB_CACHE) (about five minutes)"
	@echo "Compiling the browser build too (log: $(BUILD)/web-build.log)"
	@$(MAKE) --no-print-directory web >$(BUILD)/web-build.log 2>&1 || \
	  { grep -E "error|Error|FAILED" $(BUILD)/web-build.log | head -30; echo "The browser build failed: see $(BUILD)/web-build.log"; exit 1; }
	@$(MAKE) --no-print-directory web-test-built

web-serve: web
	node web/tools/serve.mjs --dir $(BUILD)/web --host $(HOST) --port $(PORT)

# Headless chromium plays the build; its screenshots are kept in $(BUILD)/web-test/. The
# desktop program is built too: the browser's seeded orders are compared with its own.
web-test: web web-desktop web-test-built

web-desktop: deps
	cmake -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREWMIRE_TESTS=ON >/dev/null
	cmake --build $(BUILD)/test -j $(JOBS) --target brewmire

web-test-built:
	@[ -d web/tools/node_modules/ws ] || npm ci --prefix web/tools --no-audit --no-fund
	node web/tools/browser-test.mjs --dir $(BUILD)/web --out $(BUILD)/web-test --desktop $(BUILD)/test/brewmire

# Every scene and screen, rendered headless from scripted games, into docs/screenshots/.
screenshots: deps
	cmake -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREWMIRE_TESTS=ON
	cmake --build $(BUILD)/test -j $(JOBS) --target brewmire_screens
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 \
		$(BUILD)/test/tools/screens/brewmire_screens $(SHOTS) $(SIZE)

clean:
	rm -rf $(BUILD)

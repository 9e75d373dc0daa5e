# Two entry points: `make play` starts the game, `make test` builds and runs every test.
# Both install the Debian packages the build needs when they are missing.

PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ZUZUVIDI := $(BUILD_DIR)/src/app/zuzuvidi

# lld links the sanitizer build's test programs, about twice as fast as the default linker.
DEB_PACKAGES := build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
	libsqlite3-dev nlohmann-json3-dev libcli11-dev \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev librsvg2-common fonts-dejavu-core clang-format \
	lld libgoogle-perftools-dev
# Only the benchmarks need these: the window benchmarks run under a virtual display when there is no real one.
BENCH_DEB_PACKAGES := xvfb xauth
# Only the fuzz programs need these: clang with its libFuzzer and sanitizer runtimes.
FUZZ_DEB_PACKAGES := clang libclang-rt-14-dev
# Only the web build needs these: the WebAssembly toolchain, and what turns Debian's source packages of the
# libraries into WebAssembly (dpkg-source unpacks them, tclsh generates SQLite's one-file source).
WEB_DEB_PACKAGES := emscripten dpkg-dev tcl fonts-dejavu-core python3
# The libraries the web build compiles from their Debian source packages.
WEB_SOURCE_PACKAGES := libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz sqlite3
WEB_PORT ?= 8080
# Only the browser test needs these (and Node.js with npm, installed from Debian when missing).
WEB_TEST_DEB_PACKAGES := chromium
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: play test deps configure build sanitize-test bench fuzz web web-check serve-web test-web format format-check clean

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing missing packages:$$missing"; \
		if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
		$$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

play: build
	@$(ZUZUVIDI) play $(ARGS)

sanitize-test:
	@$(MAKE) --no-print-directory PRESET=asan test

bench: build
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(BENCH_DEB_PACKAGES)"
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		display="xvfb-run -a -s '-screen 0 1280x720x24'"; else display=""; fi; \
	for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && eval $$display '"$$b"'; done

# Builds the fuzz programs (clang, sanitizers) and runs each for FUZZ_SECONDS, FUZZ_JOBS at once; fails on a
# finding.
fuzz:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(DEB_PACKAGES) $(FUZZ_DEB_PACKAGES)"
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target zz_fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) tools/fuzz.sh

# The game as a web page in build/web (index.html, index.wasm, index.data), built with Emscripten.
web:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(WEB_DEB_PACKAGES)"
	@cmake/web/fetch-sources.sh build/web-deps/src $(WEB_SOURCE_PACKAGES)
	@JOBS=$(JOBS) cmake/web/build-deps.sh build/web-deps
	@cmake --preset web >/dev/null
	@# The toolchain runs its JavaScript tools with node, which finds the Debian node modules (acorn) there.
	@NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS) --target zuzuvidi_web

# Every game header compiled with the web toolchain, syntax only (about 10 s; the toolchain from make web):
# notices C++ its older standard library cannot take without the web build.
web-check:
	@command -v em++ >/dev/null 2>&1 || { echo "web-check: no em++; make web installs the toolchain"; exit 1; }
	@cmake/web/check-headers.sh

serve-web:
	@test -f build/web/index.html || { echo "serve-web: no build/web/index.html; run make web first"; exit 1; }
	@python3 cmake/web/serve.py build/web $(WEB_PORT)

# The browser test: the system's Chromium, driven by the npm package in tests/web (which downloads no
# browser of its own), plays the web build in build/web.
test-web:
	@test -f build/web/index.html || { echo "test-web: no build/web/index.html; run make web first"; exit 1; }
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(WEB_TEST_DEB_PACKAGES)"
	@command -v npm >/dev/null || $(MAKE) --no-print-directory deps DEB_PACKAGES="nodejs npm"
	@cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
	@node --test tests/web/

# New files count before they are added, so a file is formatted before its first commit.
SOURCES_TO_FORMAT = git ls-files --cached --others --exclude-standard '*.cpp' '*.h'

format:
	@$(SOURCES_TO_FORMAT) | xargs clang-format -i

format-check:
	@$(SOURCES_TO_FORMAT) | xargs clang-format --dry-run --Werror

clean:
	@rm -rf build

# The two commands a newcomer needs: `make play` and `make test`. Both set the machine up first.
JOBS ?= $(shell nproc)

.PHONY: all setup test play bench fuzz kill-test soak package web serve web-check format clean

all: test

setup:
	@scripts/setup

# Debug build with sanitizers; the exit status is the tests'.
test: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# Optimised build, then the game.
play: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target varn
	build/release/apps/varn/varn

# The Debian package, build/varn_VERSION_ARCH.deb; install it with `sudo apt install ./build/varn_*.deb`.
package: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target varn varn-levels varn_clip_bank varn_install_files
	cd build/release && cpack

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/*; do echo "== $$b"; $$b; done

# The libFuzzer targets (clang), each run SECONDS seconds on its corpus; CI runs them briefly.
SECONDS ?= 15
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	scripts/fuzz $(SECONDS)

# The game killed TRIALS times at random moments of play; SEED picks the moments.
TRIALS ?= 100
SEED ?= 1
kill-test: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target varn varn_kill_check
	VARN_CONTENT_DIR=build/dev/apps/varn/script/fixture_content \
	  build/dev/apps/varn/script/varn_kill_check build/dev/apps/varn/varn $(TRIALS) $(SEED)

# MINUTES of simulated random play under the sanitizers.
MINUTES ?= 60
soak: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target varn varn_soak_check
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  VARN_CONTENT_DIR=build/dev/apps/varn/script/fixture_content \
	  build/dev/apps/varn/script/varn_soak_check build/dev/apps/varn/varn $(MINUTES) $(SEED)

# The game for web browsers in build/web/ (index.html, varn.js, varn.wasm, varn.data). The C
# libraries it links are built from Debian's sources once per machine into a cache outside the
# clone (~/.cache/varn/web-deps/KEY, some minutes the first time; see scripts/build-web-deps),
# which build/web-deps points at; later runs only check their versions.
# ccache keeps the compiled game in its own cache, ~/.cache/varn/web-ccache (small; the native
# builds' churn does not push it out), paths taken relative to the clone, so a clean clone (CI)
# compiles only what changed.
WEB_CCACHE = CCACHE_DIR=$(HOME)/.cache/varn/web-ccache CCACHE_MAXSIZE=500M CCACHE_BASEDIR=$(CURDIR)
web: setup
	JOBS=$(JOBS) scripts/build-web-deps --link build/web-deps
	cmake --preset web -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
	$(WEB_CCACHE) cmake --build --preset web -j $(JOBS) --target varn

# Serves build/web on http://127.0.0.1:PORT/ for a try in a browser.
PORT ?= 8080
serve:
	python3 scripts/serve-web build/web $(PORT)

# Plays the first visit in headless Chromium from a loopback server: consent, 1-1 won by touch,
# result window, progress kept across a reload; screenshots in build/web-check.
web-check:
	scripts/web-check build/web

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build

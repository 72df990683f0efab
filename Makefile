# Quick start: `make run` plays, `make test` builds and runs the whole suite. Both install what is missing.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
export RIDGELINE_WERROR ?= $(if $(CI),ON,OFF)

# Seconds each fuzz target runs; the targets run side by side, FUZZ_JOBS at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 5

.PHONY: deps configure build build-separate run test test-asan bench build-cost soak fuzz clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

# Every file compiled alone rather than in its unity batch, in build/<preset>-separate: a file that only
# builds through an include another file of its batch brought fails here. CI runs it after the tests.
build-separate: deps
	@cmake --preset $(PRESET) -B $(BUILD_DIR)-separate -DRIDGELINE_UNITY=OFF >/dev/null
	@cmake --build $(BUILD_DIR)-separate

# Only the game and the libraries it links: the tests and benchmarks wait for `make test`.
run: configure
	@cmake --build --preset $(PRESET) --target ridgeline
	@./$(BUILD_DIR)/ridgeline $(ARGS)

test: build
	@ctest --preset $(PRESET)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/run-fuzz

bench: build
	@bash scripts/run-bench $(BUILD_DIR)

# CPU seconds of a clean release build with ccache off, in its own folder: the game, then the test binaries.
build-cost: deps
	@bash scripts/build-cost build/cost

# Not in CI: the bot plays every level and mode at seeds 1..20 (SOAK_ARGS=--seeds 1-5 for fewer).
soak: build
	@scripts/soak $(BUILD_DIR) $(SOAK_ARGS)

# Install, uninstall and the Debian package; PREFIX and DESTDIR as usual.
PREFIX ?= /usr/local
.PHONY: install uninstall package

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

uninstall: build
	@bash scripts/uninstall $(BUILD_DIR) $(PREFIX)

# The .deb lands in $(BUILD_DIR); lintian must find no error in it.
package: build
	@bash scripts/install-deps package
	@rm -f $(BUILD_DIR)/ridgeline_*.deb
	@cd $(BUILD_DIR) && cpack -G DEB
	@lintian --fail-on error $(BUILD_DIR)/ridgeline_*.deb

clean:
	@rm -rf build

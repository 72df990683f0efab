# Quick start: `make run` plays, `make test` builds and runs the whole suite. Both install what is missing.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
export RIDGELINE_WERROR ?= $(if $(CI),ON,OFF)

.PHONY: deps configure build run test test-asan bench clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@./$(BUILD_DIR)/ridgeline $(ARGS)

test: build
	@ctest --preset $(PRESET)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

bench: build
	@bash scripts/run-bench $(BUILD_DIR)

clean:
	@rm -rf build

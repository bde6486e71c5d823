# Thin wrapper over the CMake presets: `make run` and `make test` are the two set-up commands.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: run test deps configure build format bench

run: display-check build
	$(BUILD_DIR)/bin/ohmaton

test: build
	ctest --preset $(PRESET)

deps:
	scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# The engine's benchmark and the start-up benchmark against a bare Qt window, both on the release build.
bench: deps
	cmake --preset release
	cmake --build --preset release
	build/release/bin/ohmaton-bench
	bench/startup --bin build/release/bin

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Qt aborts with a long message when it cannot reach a display; say it in one line instead.
.PHONY: display-check
display-check:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "make run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it from a desktop session." >&2; \
		exit 1; \
	fi

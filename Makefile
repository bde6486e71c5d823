# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# Thin wrapper over the CMake presets: `make run` and `make test` are the two set-up commands.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: run test check test-portability deps configure build format bench

run: display-check build
	$(BUILD_DIR)/bin/ohmaton

# The everyday loop: the default suite (engine, translations, window, command line), without the .deb, the
# portability matrix, the fuzzers and the sanitizers that `make test` adds. A few minutes.
check: build
	ctest --preset $(PRESET) -j $(shell nproc)

test: build
	ctest --preset $(PRESET) -j $(shell nproc)
ifeq ($(PRESET),default)
	ctest --preset paquet -L deb
	$(MAKE) --no-print-directory test-portability
endif
	scripts/fuzz.sh $(FUZZ_SECONDS)
ifneq ($(PRESET),sanitize)
	$(MAKE) --no-print-directory test-sanitize
endif

# The engine's digits on i386, Clang with libc++, double as the extended type and MinGW-w64 under Wine, held to
# this build's (README.md, "Other platforms"). It installs its compilers and Wine (install-deps.sh --portabilite)
# and builds only the engine, the translation unit and their tests: about 6 minutes of the 27 `make test` takes from
# a fresh clone on a 2-core machine.
test-portability: configure
	scripts/test-portability.sh $(BUILD_DIR)

deps:
	scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# The engine's benchmark and the start-up benchmark against a bare Qt window, both on the release build; the
# start-up's instructions are counted under valgrind.
bench:
	scripts/install-deps.sh valgrind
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

# The .deb, built as a distribution builds it (scripts/paquet.sh) into build/paquet; and the pictures README.md and
# the metainfo show, rendered into docs/.
.PHONY: package screenshot
package: deps
	scripts/paquet.sh

screenshot: build
	scripts/screenshots.sh $(BUILD_DIR)/bin/ohmaton-capture docs

# Robustness (docs/FUZZING.md): a bounded run of each fuzzer, skipped without clang; the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer.
.PHONY: fuzz test-sanitize
FUZZ_SECONDS ?= 20
fuzz: deps
	scripts/fuzz.sh $(FUZZ_SECONDS)

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(shell nproc)

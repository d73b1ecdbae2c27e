# make run: install what is missing, build the window, start Skyhop.
# make test: install what is missing, build, run every test.
# make package: the same build as a Debian package, $(BUILD)/skyhop_<version>-<release>_<arch>.deb.
# make package-check: that package through lintian (scripts/package-check.sh).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test run package package-check bench fuzz test-sanitize clean

all: build

setup:
	./scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Without a display Qt would abort with a message about xcb; say what to do instead, before
# spending time on a build.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display (DISPLAY and WAYLAND_DISPLAY are unset); try 'xvfb-run make run' or 'QT_QPA_PLATFORM=offscreen make run'" >&2; \
	  exit 1; \
	fi
	$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target skyhop
	$(BUILD)/src/app/skyhop

# One package in $(BUILD) at a time, so that ./build/skyhop_*.deb names this one.
package: build
	rm -f $(BUILD)/skyhop_*.deb
	cd $(BUILD) && cpack -G DEB

package-check:
	./scripts/setup.sh package
	$(MAKE) --no-print-directory package
	./scripts/package-check.sh $(BUILD)

# Benchmarks report ratios to baselines measured in the same run (bench/README.md).
bench: build
	$(BUILD)/bench/skyhop-bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	./bench/processes.sh $(BUILD)

# Every fuzz target for FUZZ_SECONDS each (default 600); not part of make test.
fuzz:
	./scripts/fuzz.sh $(FUZZ_SECONDS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/.
test-sanitize: setup
	./scripts/test-sanitize.sh

clean:
	rm -rf $(BUILD)

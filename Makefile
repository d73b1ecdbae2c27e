# make run: install what is missing, build, start Skyhop.
# make test: install what is missing, build, run every test.
# make package: the same build as a Debian package, $(BUILD)/skyhop_<version>_<arch>.deb.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test run package bench clean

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
	$(MAKE) --no-print-directory build
	$(BUILD)/src/app/skyhop

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/skyhop-bench

clean:
	rm -rf $(BUILD)

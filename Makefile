# The two commands a user needs: `make run` and `make test`. Both install what is missing first:
# `make run` only what building and running need (make deps), `make test` the test tools too
# (make test-deps).
BUILD      ?= build
ASAN_BUILD ?= build-asan
ARM64_BUILD ?= build-arm64
WINDOWS_BUILD ?= build-windows
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)

# The project's own builds treat warnings as errors; tests and benchmarks are built where their
# tools are installed.
CONFIGURE  = cmake -S . -DQUARVEL_WERROR=ON
WITH_TESTS = -DBUILD_TESTING=ON -DQUARVEL_BENCHMARKS=ON

.PHONY: deps unit-deps test-deps program build build-asan run test unit lint bench screenshot clean \
        cross-deps cross-arm64 test-arm64 windows-deps windows test-windows lint-windows bench-windows \
        web-deps web-test-deps web run-web test-web lint-web bench-web

deps:
	@bash scripts/install-deps

unit-deps:
	@bash scripts/install-deps --unit

test-deps:
	@bash scripts/install-deps --test

# The program alone: tests and benchmarks off, so their tools are not needed.
program: deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUARVEL_BENCHMARKS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target quarvel

build: test-deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WITH_TESTS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: test-deps
	$(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_SANITIZE=ON $(WITH_TESTS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Opens the window (needs a display).
run: program
	$(BUILD)/bin/quarvel

# Every test, in a plain build and in a sanitizer build.
test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The quick tests alone, no display needed, nor an X server or window manager installed; only what
# they run is built.
unit: unit-deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WITH_TESTS)
	cmake --build $(BUILD) -j $(JOBS) --target quarvel_unit_tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The formatter's and the linter's checks (.clang-format, .clang-tidy), on the plain build's
# compile commands.
lint: build
	bash scripts/lint $(BUILD)

bench: build
	bash bench/run-all $(BUILD)

# The README's picture: the window under Xvfb after typing 47 and calculating. SCALE draws it as
# on a denser screen (SCALE=2: 192 dpi), SHOT writes another picture:
#   make screenshot SCALE=2 SHOT=docs/screenshot-192dpi.png
SCALE ?= 1
SHOT  ?= docs/screenshot.png
screenshot: test-deps program
	bash tests/ui/screenshot $(BUILD)/bin/quarvel $(SHOT) $(SCALE)

# The arm64 build: Debian's cross compiler and arm64 libraries (make cross-deps installs them),
# its tests run under qemu-user. The property test runs ARM64_PROPERTY_CASES generated entries
# there (a million natively), which keeps the emulated run short.
ARM64_PROPERTY_CASES ?= 20000

cross-deps:
	@bash scripts/install-cross-deps

cross-arm64: test-deps cross-deps
	bash scripts/arm64-sysroot $(ARM64_BUILD)/sysroot
	$(CONFIGURE) -B $(ARM64_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUARVEL_BENCHMARKS=OFF
	cmake --build $(ARM64_BUILD) -j $(JOBS)

# The unit tests, the comparison with this machine's results and one end-to-end smoke test.
test-arm64: cross-arm64
	cd $(ARM64_BUILD) && QUARVEL_PROPERTY_CASES=$(ARM64_PROPERTY_CASES) \
	  ctest --output-on-failure -j $(JOBS) -L 'unit|smoke'

# The Windows build: MinGW-w64's cross compiler, 64-bit executables that need no DLL but Windows'
# own (make windows-deps installs what it needs). Its tests run under Wine, each .exe through
# tests/support/with-wine, which keeps its Wine prefixes in the build folder.
windows-deps:
	@bash scripts/install-deps --windows

windows: windows-deps
	$(CONFIGURE) -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/x86_64-w64-mingw32.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUARVEL_BENCHMARKS=OFF
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

test-windows: windows
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

# The linter's checks on the files only the Windows build compiles, on its compile commands.
lint-windows: windows
	bash scripts/lint --windows $(WINDOWS_BUILD)

# Start-up and memory under Wine: quarvel.exe beside the bare Win32 window, timed by the Linux
# build's harness, of which only the harness is built (bench/startup/run-windows).
bench-windows: windows test-deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WITH_TESTS)
	cmake --build $(BUILD) -j $(JOBS) --target quarvel_startup_bench
	bash bench/startup/run-windows $(BUILD) $(WINDOWS_BUILD)

# The browser build: Debian's Emscripten makes $(WEB_BUILD)/site, a folder of static files that any
# web server serves (make web-deps installs what it needs). Its unit tests run under node, the page
# in Debian's Chromium, headless, against a server on 127.0.0.1.
WEB_CONFIGURE = $(CONFIGURE) -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/wasm32-emscripten.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DQUARVEL_BENCHMARKS=OFF
WEB_PORT ?= 8029

web-deps:
	@bash scripts/install-deps --web

web-test-deps:
	@bash scripts/install-deps --web-test

web: web-deps
	$(WEB_CONFIGURE) -DBUILD_TESTING=OFF
	cmake --build $(WEB_BUILD) -j $(JOBS) --target quarvel_site

# Serves the site on 127.0.0.1 and prints its address; WEB_PORT=0 takes any free port.
run-web: web
	/usr/bin/python3 scripts/serve_site.py $(WEB_BUILD)/site $(WEB_PORT)

test-web: web-test-deps
	$(WEB_CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

# The linter's checks on the files only the browser build compiles, on its compile commands.
lint-web: web
	bash scripts/lint --web $(WEB_BUILD)

# Start-up in headless Chromium beside a static page of the same elements, the bytes of the first
# drawing and the WebAssembly's memory (bench/web/run).
bench-web: web web-test-deps
	/usr/bin/python3 bench/web/run $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(ARM64_BUILD) $(WINDOWS_BUILD) $(WEB_BUILD)

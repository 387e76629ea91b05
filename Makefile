# Thin wrapper over CMake presets. `make play` and `make test` install what is
# missing first, so both work on a fresh Debian machine.
JOBS ?= $(shell nproc)

.PHONY: deps build play test test-default test-asan bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Only the game itself, so the first start does not wait for the tests.
play: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target lumora
	./build/lumora $(ARGS)

test-default: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

test: test-default test-asan test-web

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan build-web

# The web page (Emscripten). Its tools are installed by a script of its own,
# on first use, so the desktop targets above stay quick.
WEB_PORT ?= 8080

.PHONY: web web-serve test-web

web:
	@scripts/install-web-deps.sh
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

web-serve: web
	node web/serve.mjs build-web $(WEB_PORT)

test-web: web
	@scripts/install-web-deps.sh --test
	node --test tests/web/page.test.mjs

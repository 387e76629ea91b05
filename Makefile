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

# All three trees, each to its end, then a verdict a tree; fails when any part failed.
test:
	@MAKE="$(MAKE)" scripts/run-tests.sh

bench: build
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan build-web

# The web page (Emscripten). Its tools are installed by a script of its own,
# on first use, so the desktop targets above stay quick.
WEB_PORT ?= 8080

.PHONY: web web-serve test-web bench-web

web:
	@scripts/install-web-deps.sh
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

web-serve: web
	node web/serve.mjs build-web $(WEB_PORT)

test-web: web
	@scripts/install-web-deps.sh --test
	node --test tests/web/page.test.mjs

# The page's game time a tick against its goal, in headless Chromium. A figure of how busy the
# machine is as much as of the page, so it is printed here and held by no test.
bench-web: web
	@scripts/install-web-deps.sh --test
	node bench/bench_web_tick.mjs

# Fuzzing: every reader of outside input under libFuzzer with the address and undefined-behaviour
# sanitizers (Debian's clang, installed when missing), each for FUZZ_SECONDS. New inputs are kept
# in build-fuzz/corpus/; the seeds in fuzz/corpus/ are replayed by every `make test`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = record_file input_script options

.PHONY: fuzz

fuzz: deps
	@scripts/install-fuzz-deps.sh
	cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DLUMORA_FUZZ=ON -DLUMORA_SANITIZE=ON -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF -DLUMORA_SDL=OFF
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t build-fuzz/crashes/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=70000 -timeout=5 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/$$t/ build-fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# SIGKILLs around the first save over a damaged main record beside a good backup, KILLS times
# (some minutes, so not part of `make test`); fails when a kill left no readable copy.
KILLS ?= 1000

.PHONY: kill-loop

kill-loop: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target lumora
	scripts/kill-loop.sh $(KILLS) build/lumora

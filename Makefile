# Two entry points for users and CI: `make run` and `make test`.
# Both install what is missing (Debian packages), build and then run.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
PREFIX ?= /usr/local
# The programs and what they read at run time; `make run` builds nothing else.
PROGRAMS = gryt gryt-cli gryt_help gryt_examples
# What `make install` and `make package` put in place besides the programs.
INSTALLED = $(PROGRAMS) gryt_icons

.PHONY: run test deps configure build bench bench-window install package fuzz test-asan clean

deps:
	@bash scripts/deps.sh

configure:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# Everything, tests and benchmarks included.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)
	@bash scripts/run.sh $(BUILD)

# Warnings are errors here, so that CI (which runs `make test`) lets none in.
test:
	@bash scripts/deps.sh test
	$(MAKE) build CMAKE_FLAGS="$(CMAKE_FLAGS) -DGRYT_WERROR=ON"
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	@bash scripts/deps.sh test
	$(MAKE) build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# A big world in the real program under Xvfb and openbox, against the headless step and an
# empty Qt window; BEFORE=<another build folder> compares that build side by side.
bench-window:
	@bash scripts/deps.sh test
	$(MAKE) build
	@bash bench/bigworld.sh $(BUILD) $(BEFORE)

# The world-file fuzzer (needs clang): FUZZ_SECONDS of fuzzing from the seed corpus in
# tests/fuzz/corpus; what it learns stays in build-fuzz/corpus, crashes in build-fuzz/.
# FUZZ=region fuzzes the clipboard's region bytes instead, from nothing, its corpus in
# build-fuzz/region-corpus.
FUZZ_SECONDS ?= 60
FUZZ ?= worldfile
# It lives among the tests, so it needs their packages.
fuzz:
	@bash scripts/deps.sh test
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++"; exit 1; }
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DGRYT_FUZZ=ON -DGRYT_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ)_fuzz
ifeq ($(FUZZ),region)
	mkdir -p build-fuzz/region-corpus
	cd build-fuzz && ./region_fuzz -max_len=4096 -max_total_time=$(FUZZ_SECONDS) \
		-print_final_stats=1 region-corpus
else
	mkdir -p build-fuzz/corpus
	cd build-fuzz && ./worldfile_fuzz -max_len=65536 -max_total_time=$(FUZZ_SECONDS) \
		-print_final_stats=1 corpus ../tests/fuzz/corpus
endif

# PREFIX (default /usr/local) and DESTDIR are honoured.
install: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD), for /usr.
package:
	@bash scripts/deps.sh package
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cd $(BUILD) && cpack -G DEB

# The whole test suite once more under AddressSanitizer and UBSan.
test-asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DGRYT_SANITIZE=ON -DGRYT_BENCH=OFF"

clean:
	rm -rf build build-asan build-fuzz

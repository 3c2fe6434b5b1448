# Two commands do everything: `make run` and `make test`.
JOBS ?= $(shell nproc)
PLAIN := build/plain
ASAN := build/asan
CMAKE_COMMON := -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
# ccache needs these to cache objects built with the precompiled header; paths inside the
# checkout are hashed relative, so every clone shares the cache.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: run test deps build-plain build-asan test-plain test-asan check-layers bench clean

deps:
	@bash tools/deps.sh

$(PLAIN)/build.ninja: | deps
	cmake -S . -B $(PLAIN) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_WERROR=ON

$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DVELMO_WERROR=ON -DVELMO_SANITIZE=ON

build-plain: deps $(PLAIN)/build.ninja
	cmake --build $(PLAIN) -j $(JOBS)

build-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

test-plain: build-plain
	cd $(PLAIN) && ctest --output-on-failure -j $(JOBS) --timeout 300

test-asan: build-asan
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

# Includes from a higher layer fail the build's checks before anything is compiled.
check-layers:
	@bash tools/check_layers.sh

test: check-layers test-plain test-asan

run: build-plain
	$(PLAIN)/apps/sudoku

bench: build-plain
	@for b in $(PLAIN)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build

# Longshot: make run | make test | make test-sanitize | make bench
# Every target first runs scripts/install-deps: on first use it installs the
# Debian packages the build needs; once they are present it only checks them.
JOBS ?= $(shell nproc)
WERROR ?= $(or $(LONGSHOT_WERROR),OFF)
CMAKE_FLAGS = -DLONGSHOT_WERROR=$(WERROR)

.PHONY: all deps build run test test-sanitize bench clean

all: build

deps:
	@bash scripts/install-deps

build/CMakeCache.txt: | deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS)

run: build
	./build/longshot $(ARGS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)

build-sanitize/CMakeCache.txt: | deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLONGSHOT_SANITIZE=ON $(CMAKE_FLAGS)

test-sanitize: deps build-sanitize/CMakeCache.txt
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

build-bench/CMakeCache.txt: | deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DLONGSHOT_BENCH=ON $(CMAKE_FLAGS)

bench: deps build-bench/CMakeCache.txt
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-sanitize build-bench

# Longshot: make run | make test | make test-sanitize | make bench
JOBS ?= $(shell nproc)
WERROR ?= $(or $(LONGSHOT_WERROR),OFF)
CMAKE_FLAGS = -DLONGSHOT_WERROR=$(WERROR)

.PHONY: all build run test test-sanitize bench clean

all: build

build/CMakeCache.txt:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: build/CMakeCache.txt
	cmake --build build -j $(JOBS)

run: build
	./build/longshot $(ARGS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)

build-sanitize/CMakeCache.txt:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLONGSHOT_SANITIZE=ON $(CMAKE_FLAGS)

test-sanitize: build-sanitize/CMakeCache.txt
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

build-bench/CMakeCache.txt:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DLONGSHOT_BENCH=ON $(CMAKE_FLAGS)

bench: build-bench/CMakeCache.txt
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-sanitize build-bench

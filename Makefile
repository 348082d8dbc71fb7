# The two commands of the README: `make demo` and `make test`; `make fuzz`
# runs each fuzz target for FUZZ_TIME seconds (clang's libFuzzer).
# BUILD_ROOT may be set to keep several build trees apart.
BUILD_ROOT ?= build
JOBS ?= $(shell nproc)
# The test build turns warnings into errors; STRICT=OFF relaxes it.
STRICT ?= ON

DEMO_DIR  := $(BUILD_ROOT)/release
TEST_DIR  := $(BUILD_ROOT)/test
BENCH_DIR := $(BUILD_ROOT)/bench
FUZZ_DIR  := $(BUILD_ROOT)/fuzz
FUZZ_TIME ?= 60

.PHONY: setup demo test bench fuzz build-test build-release build-bench build-fuzz check-layering check-format clean

setup:
	./scripts/setup

build-release: setup
	cmake -S . -B $(DEMO_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
	cmake --build $(DEMO_DIR) -j $(JOBS)

build-test: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_STRICT=$(STRICT)
	cmake --build $(TEST_DIR) -j $(JOBS)

build-bench: setup
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

build-fuzz: setup
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	      -DQV_FUZZ=ON -DQV_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)

demo: build-release
	./scripts/demo $(DEMO_DIR)

# Probe compiles showing that each folder sees only what it may include.
check-layering: build-test
	./scripts/check-layering $(TEST_DIR)

# The committed style over every C++ file of the tree; the tables kept as
# laid out stand between "clang-format off" and "on".
check-format: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build-bench
	./scripts/bench $(BENCH_DIR)

fuzz: build-fuzz
	./scripts/fuzz $(FUZZ_DIR) $(FUZZ_TIME)

clean:
	rm -rf $(BUILD_ROOT)

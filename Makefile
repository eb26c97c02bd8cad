# make run        set up, build and start Tarvo2
# make run-pelago set up, build and start Pelago
# make test       set up, build and run every test headless
# make build      build the programs only
BUILD      ?= build
TESTBUILD  ?= build-test
JOBS       ?= $(shell nproc)

.PHONY: deps build run run-pelago test bench clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# the programs with their program folder only (the tests are built by make test)
build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target Tarvo2 Pelago dane_files foldery_programu

run: build
	@scripts/start $(BUILD)/bin/Tarvo2 $(ARGS)

run-pelago: build
	@scripts/start $(BUILD)/bin/Pelago

$(TESTBUILD)/build.ninja:
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDROGI_SANITIZE=ON -DDROGI_BENCH=OFF

test: deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	@echo "Benchmarks are in $(BUILD)/bench/"

clean:
	rm -rf $(BUILD) $(TESTBUILD)

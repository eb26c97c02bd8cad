# make run        set up, build and start Tarvo2
# make run-pelago set up, build and start Pelago
# make test       set up, build and run every test headless
# make build      build the programs only
# make fuzz       build the fuzz targets with clang's libFuzzer and the sanitizers and run each
#                 for FUZZ_TIME seconds (cases found go to build-fuzz/znalezione/<target>/)
BUILD      ?= build
TESTBUILD  ?= build-test
JOBS       ?= $(shell nproc)

.PHONY: deps test-deps build run run-pelago test bench fuzz clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# the programs with their program folder only (the tests are built by make test)
build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target Tarvo2 Pelago dane_files foldery_programu

# each start builds its own program only
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target Tarvo2 dane_files foldery_programu
	@scripts/start $(BUILD)/bin/Tarvo2 $(ARGS)

run-pelago: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target Pelago dane_files foldery_programu
	@scripts/start $(BUILD)/bin/Pelago

test-deps:
	@scripts/install-deps --test

# The test build uses clang with precompiled headers: under the sanitizers it compiles this code
# in about 60 % of g++'s time (docs/architecture.md, "Tests").
$(TESTBUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDROGI_SANITIZE=ON \
	  -DDROGI_BENCH=OFF -DDROGI_PCH=ON

test: test-deps $(TESTBUILD)/build.ninja
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	@echo "Benchmarks are in $(BUILD)/bench/"

FUZZBUILD  ?= build-fuzz
FUZZ_TIME  ?= 300
FUZZ_TARGETS ?= fuzz_projekt fuzz_ustawienia fuzz_biblioteki fuzz_polowki fuzz_czcionki fuzz_liczby fuzz_schowek \
  fuzz_model fuzz_model_zapis fuzz_pomiar fuzz_teksty_dxf fuzz_mapa fuzz_trasa fuzz_trasa_dxf \
  fuzz_niw_glowna fuzz_niw_xyro fuzz_niw_xy fuzz_plik_pol fuzz_nmt_tarvo2 fuzz_bloki fuzz_podklad \
  fuzz_trasa_dxf_tarvo2

fuzz:
	@scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDROGI_FUZZ=ON -DDROGI_SANITIZE=ON -DDROGI_BENCH=OFF
	cmake --build $(FUZZBUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@scripts/fuzz $(FUZZBUILD) $(FUZZ_TIME) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) $(TESTBUILD) $(FUZZBUILD)

# make run             - install what is missing, build, make the data folder, start the game
# make test            - install what is missing, build, run every test through ctest
# make test SANITIZE=1 - the same in build-san/ with AddressSanitizer and UndefinedBehaviorSanitizer
#                        (built with clang when it is installed, so the fuzz targets use libFuzzer)
# make fuzz            - fuzz every loader and parser in build-san/ for FUZZ_TIME seconds each
#                        (FUZZ_TARGETS="png ogg" picks some); needs clang
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-san
# clang is looked for when configuring, after scripts/install-deps has run
CONFIG = -DVOLTRICK_SANITIZE=ON $$(command -v clang++ > /dev/null && echo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
else
BUILD ?= build
CONFIG =
endif
JOBS ?= $(shell nproc)
FUZZ_TIME ?= 60
FUZZ_TARGETS ?= setup_ini scores song_rules png wav ogg truetype

.PHONY: all deps configure build run test fuzz fuzz-in-build clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIG) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-game $(BUILD)/voltrick

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz:
	@$(MAKE) --no-print-directory SANITIZE=1 fuzz-in-build

fuzz-in-build: build
	@bash tests/fuzz/run-fuzzers $(BUILD) $(FUZZ_TIME) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD)

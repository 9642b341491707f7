# Top-level entry points. Everything is built by CMake/Ninja into build/.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: all deps build programs test sanitize run demo bench soak fuzz clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite again with address and undefined-behaviour checks, in its own build folder.
sanitize: deps
	JOBS=$(JOBS) scripts/run-sanitize build-sanitize

# run and demo build only the programs they start.
programs: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target run_programs

# DEMO=<name> picks an installation of tools/demo/ (default full).
run: programs
	scripts/run-demo $(BUILD) $(if $(DEMO),--installation '$(DEMO)')

demo: programs
	scripts/run-demo $(BUILD) --demo

bench: build
	scripts/run-bench $(BUILD)

soak: build
	scripts/run-soak $(BUILD) $(SECONDS)

fuzz: deps
	scripts/run-fuzz

clean:
	rm -rf $(BUILD) build-fuzz build-sanitize

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tabrix
	$(BUILD)/tabrix

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done
	@if python3 -c 'import pandas' 2>/dev/null; then echo "== against pandas"; bench/run_files_bench.sh $(BUILD); \
	else echo "(python3-pandas is not installed: the comparison with pandas is skipped)"; fi

# The Debian package build/tabrix_VERSION_amd64.deb (CPack; dependencies from dpkg-shlibdeps).
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)

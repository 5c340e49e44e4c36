BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench package clean
.PHONY: sanitize fuzz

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
	rm -rf $(SANITIZE_BUILD)

# The logic tests and the scenario files under ASan, UBSan and LSan (clang, build-sanitize/).
# Suppressed leaks are Qt's and its libraries' own, each named in tests/sanitize/lsan.supp.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=1
FUZZ_SECONDS ?= 30

$(SANITIZE_BUILD)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DTABRIX_SANITIZE=ON

sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target sanitize_targets
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) -L 'logic|scenario'

# Each libFuzzer target of tests/fuzz for FUZZ_SECONDS from its committed corpus (the corpus is
# only read; new inputs go to a scratch folder).
fuzz: $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz_targets
	scripts/run-fuzz.sh $(SANITIZE_BUILD)/tests/fuzz tests/fuzz/corpus $(FUZZ_SECONDS)

# make play      install what is missing, build, run the game
# make test      install what is missing, build, run every test
# make sanitize  tests under the address and undefined-behaviour sanitizers, data store under the thread sanitizer
# make bench     build the benchmarks
# make format-check  every source file formatted as .clang-format says
# make naming-check  every name as .clang-tidy and game/.clang-tidy say (clang-tidy, naming rules only)
# make fuzz      the fuzz targets (clang, address and undefined-behaviour sanitizers), each for FUZZ_SECONDS

BUILD      ?= build
JOBS       ?= $(shell nproc)
# Recursive, so it is looked up in each recipe, after deps has installed ninja.
GENERATOR   = $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
WERROR     := $(if $(CI),ON,OFF)
# CI compiles the benchmarks with everything else, so a change that breaks one is seen at once.
BENCH      := $(if $(CI),ON,OFF)
ARGS       ?=
FUZZ_SECONDS ?= 60

.PHONY: deps build play test sanitize sanitize-address sanitize-thread bench fuzz format-check naming-check clean

deps:
	@bash tools/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIGHTHAUNT_WERROR=$(WERROR) \
	  -DNIGHTHAUNT_BENCH=$(BENCH) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/nighthaunt $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

sanitize: sanitize-address sanitize-thread

sanitize-address: deps
	@cmake -S . -B $(BUILD)-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DNIGHTHAUNT_TESTS_ONLY=ON \
	  -DNIGHTHAUNT_SANITIZE=address,undefined,float-cast-overflow -DNIGHTHAUNT_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS) --target engine_tests game_tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS)

# The data store's writer thread is the only thread of the game's own: its tests run under TSan.
sanitize-thread: deps
	@cmake -S . -B $(BUILD)-tsan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DNIGHTHAUNT_TESTS_ONLY=ON \
	  -DNIGHTHAUNT_SANITIZE=thread -DNIGHTHAUNT_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS) --target game_tests
	TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(BUILD)-tsan --output-on-failure -j $(JOBS) -R 'DataStore'

bench: deps
	@cmake -S . -B $(BUILD)-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DNIGHTHAUNT_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)

# Warnings stay warnings here: the default compiler's build is the one that makes them errors.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DNIGHTHAUNT_TESTS_ONLY=ON -DNIGHTHAUNT_FUZZ=ON -DNIGHTHAUNT_SANITIZE=address,undefined,float-cast-overflow \
	  -DNIGHTHAUNT_WERROR=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_targets
	bash tools/run-fuzz $(BUILD)-fuzz $(FUZZ_SECONDS)

format-check: deps
	@find app bench engine game tests \( -name '*.cpp' -o -name '*.h' \) -print0 | \
	  xargs -0 -n 50 -P $(JOBS) clang-format --dry-run -Werror

# Needs only the build's compile_commands.json: configures, builds nothing.
naming-check: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIGHTHAUNT_WERROR=$(WERROR) >/dev/null
	@bash tools/naming-check $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-tsan $(BUILD)-bench $(BUILD)-fuzz

# Front doors: `make run` plays the game, `make test` runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench soak assets install clean

all: build

deps:
	@tools/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/quillfen

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" --benchmark_min_time=0.2 || exit 1; fi; done

# The monkey at 1,000,000 events per input mode and 1,000 whole games per input mode, with resident memory.
soak: build
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUILLFEN_MONKEY_EVENTS=1000000 QUILLFEN_MONKEY_SEEDS=4 \
	  QUILLFEN_SOAK_GAMES=1000 $(BUILD)/tests/e2e_tests --gtest_filter='Seeds/MonkeyTest.*:Pointers/WholeGames.*'

assets:
	@tools/assets/generate

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)

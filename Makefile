# Front doors: `make run` plays the game, `make test` runs every test. Both install what is missing first.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build game run test bench soak assets install uninstall clean

all: build

deps:
	@tools/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Only the program, so a first run does not wait for the tests and benchmarks.
game: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target quillfen

run: game
	$(BUILD)/src/quillfen

# Turns the tests on in case this build was configured without them.
test: deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Every benchmark program, then render_bench against its pygame peer, the two alternated in rounds
# (first_frame is window_load.sh's timer, not a benchmark).
bench: build
	@tools/install-deps python3-pygame python3-numpy
	@mkdir -p $(BUILD)/bench/scenes
	@for b in $(BUILD)/bench/*; do case "$$(basename $$b)" in render_bench|first_frame) continue;; esac; \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" --benchmark_min_time=0.2 || exit 1; fi; done
	/usr/bin/python3 bench/render_peer.py $(BUILD)/bench/render_bench $(BUILD)/bench/scenes

# The monkey at 1,000,000 events per input mode and 1,000 whole games per input mode, with resident memory.
soak: build
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUILLFEN_MONKEY_EVENTS=1000000 QUILLFEN_MONKEY_SEEDS=4 \
	  QUILLFEN_SOAK_GAMES=1000 $(BUILD)/tests/e2e_tests --gtest_filter='Seeds/MonkeyTest.*:Pointers/WholeGames.*'

assets:
	@tools/assets/generate

# Installs what `make game` built and builds nothing, so `sudo make install` leaves no file of root's in the
# build folder; `make uninstall` (with the same PREFIX) removes it all again, with the folders it made.
install:
	@tools/install-game $(BUILD) $(PREFIX)

uninstall:
	@tools/uninstall-game $(PREFIX)

clean:
	rm -rf $(BUILD)

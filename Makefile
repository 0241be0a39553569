# The whole set-up is these two targets:
#   make play  - install what is missing, build the game and its assets, start it
#   make test  - install what is missing, build everything, run every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build sheet

build:
	./tools/install-deps.sh
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./kyrvo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	# The game's rules once more under AddressSanitizer and UndefinedBehaviorSanitizer.
	cmake -S . -B $(BUILD)/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKYRVO_SANITIZE=ON \
	      -DKYRVO_WITH_QT=OFF -DKYRVO_WITH_ASSETS=OFF
	cmake --build $(BUILD)/sanitize -j $(JOBS)
	cd $(BUILD)/sanitize && ctest --output-on-failure -j $(JOBS)

sheet: build
	cmake --build $(BUILD) --target sheet

# make fuzz: the save record reader under libFuzzer for FUZZ_SECONDS (not part of make test).
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	./tests/fuzz/run.sh $(BUILD) $(FUZZ_SECONDS)

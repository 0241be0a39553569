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

.PHONY: package package-test screenshots

# The Debian package of the installed game: $(BUILD)/kyrvo_VERSION_ARCH.deb.
package: build
	cmake --build $(BUILD) --target package
	@ls -l $(BUILD)/kyrvo_*.deb

# By hand, not in CI: a fresh Debian 12 root (debootstrap, some minutes and a few hundred MB
# from the Debian archive), the package installed there with apt, and the game started from
# its menu entry; saves must survive reinstalling.
package-test: package
	./packaging/test-fresh-debian.sh $(BUILD)

# Refreshes the checked-in pictures of the README and the AppStream data.
screenshots: build
	cmake --build $(BUILD) --target screenshots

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
	# The Debian package as make package builds it, and lintian's word on it: a warning there
	# fails the tests as a failing test does.
	$(package_and_check)
	# The game's rules once more under AddressSanitizer and UndefinedBehaviorSanitizer.
	cmake -S . -B $(BUILD)/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKYRVO_SANITIZE=ON \
	      -DKYRVO_WITH_QT=OFF -DKYRVO_WITH_ASSETS=OFF
	cmake --build $(BUILD)/sanitize -j $(JOBS)
	cd $(BUILD)/sanitize && ctest --output-on-failure -j $(JOBS)

sheet: build
	cmake --build $(BUILD) --target sheet

# make fuzz: loading a save slot (the bounded reader, the slot loader, the record) under libFuzzer for FUZZ_SECONDS (not part of make test).
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	./tests/fuzz/run.sh $(BUILD) $(FUZZ_SECONDS)

.PHONY: package package-test screenshots

# The Debian package of the installed game: $(BUILD)/kyrvo_VERSION-REVISION_ARCH.deb, checked
# by lintian and the desktop validators (packaging/check-package.sh). make test does the same.
define package_and_check
rm -f $(BUILD)/kyrvo_*.deb
cmake --build $(BUILD) --target package
@ls -l $(BUILD)/kyrvo_*.deb
./packaging/check-package.sh $(BUILD)/kyrvo_*.deb
endef

package: build
	$(package_and_check)

# By hand, not in CI: a fresh Debian 12 root (debootstrap, some minutes and a few hundred MB
# from the Debian archive), the package installed there with apt, and the game started from
# its menu entry; saves must survive reinstalling.
package-test: package
	./packaging/test-fresh-debian.sh $(BUILD)

# Refreshes the checked-in pictures of the README and the AppStream data.
screenshots: build
	cmake --build $(BUILD) --target screenshots

.PHONY: story monkey

# make story: the explorer's whole search of the story from a new game and of the main menu,
# with its figures, the dead ends checked against the reviewed list, and the puzzle map drawn
# into $(BUILD)/story/puzzle-map.svg (the report as JSON and every way it names as a
# walkthrough beside it). STORY_SELF_USES bounds how often one game uses an item on the player.
# Every search also holds the game's hints against what it found (tools/explorer/README.md).
STORY_SELF_USES ?= 1
story: build
	./tools/explorer/need-graphviz.sh
	mkdir -p $(BUILD)/story
	$(BUILD)/kyrvo-explore --menu --strict
	$(BUILD)/kyrvo-explore --self-uses $(STORY_SELF_USES) --progress \
	    --json-file $(BUILD)/story/report.json --puzzle-map $(BUILD)/story/puzzle-map.dot \
	    --write-walks $(BUILD)/story/walks --check tools/explorer/dead-ends.story.txt
	# Two uses on oneself can already put the fight out of reach: the hints must see it too.
	$(BUILD)/kyrvo-explore --quick --self-uses 2 --check tools/explorer/dead-ends.two-uses.txt
	dot -Tsvg $(BUILD)/story/puzzle-map.dot -o $(BUILD)/story/puzzle-map.svg
	@echo "puzzle map: $(BUILD)/story/puzzle-map.svg"

# make monkey: the real windows, offscreen, played at random for MONKEY_SECONDS under
# AddressSanitizer and UndefinedBehaviorSanitizer (not part of make test).
MONKEY_SECONDS ?= 600
MONKEY_SEED ?= 1
monkey:
	./tools/install-deps.sh
	cmake -S . -B $(BUILD)/monkey -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKYRVO_SANITIZE=ON \
	      -DKYRVO_WITH_ASSETS=OFF
	cmake --build $(BUILD)/monkey -j $(JOBS) --target kyrvo-monkey
	ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
	    $(BUILD)/monkey/kyrvo-monkey --seconds $(MONKEY_SECONDS) --seed $(MONKEY_SEED)

# The two front doors: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps build release bench clean

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DBREWMIRE_TESTS=OFF
	cmake --build $(BUILD)/release -j $(JOBS) --target brewmire

play: release
	$(BUILD)/release/brewmire $(ARGS)

build: deps
	cmake -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREWMIRE_TESTS=ON
	cmake --build $(BUILD)/test -j $(JOBS)

# ctest ends with the counts: "N% tests passed, M tests failed out of T".
test: build
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DBREWMIRE_TESTS=OFF -DBREWMIRE_BENCH=ON
	cmake --build $(BUILD)/bench -j $(JOBS)
	@echo "Run the programs in $(BUILD)/bench/bench/ (see bench/README.md)."

clean:
	rm -rf $(BUILD)

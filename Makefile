SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: run build test bench build-times ghosts order career screenshots setup format check-format lint

run: build
	build/release/bin/quorvane

build: setup
	cmake --preset release --log-level=WARNING
	cmake --build --preset release

test: setup
	cmake --preset check --log-level=WARNING
	cmake --build --preset check
	ctest --preset check --parallel $$(nproc)

ghosts: build
	build/release/bin/quorvane-ghosts assets/tables/runs

# The order in which the release build lays out its code, in cmake/function_order.txt.
order: setup
	scripts/order-functions

career: build
	build/release/bin/quorvane-career

bench: build
	build/release/bin/quorvane-bench

# A clean build of its own without the compiler cache, for the figures that `make bench` prints.
build-times: setup
	scripts/build-times

setup:
	@scripts/setup

format: setup
	@clang-format-19 -i $(SOURCES)

check-format: setup
	@clang-format-19 --dry-run --Werror $(SOURCES)

lint: build
	run-clang-tidy-19 -quiet -p build/release '/(src|tools)/.*\.cpp$$'

# The pictures that the journeys take, in build/screenshots.
screenshots: setup
	cmake --preset dev --log-level=WARNING
	cmake --build --preset dev --target journeys_tests
	QUORVANE_SHOTS=$(CURDIR)/build/screenshots ctest --preset dev -L journey --parallel $$(nproc)

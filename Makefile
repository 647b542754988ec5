# SPDX-License-Identifier: MIT
# The two everyday commands: `make run` and `make check`. Both install the
# Debian packages the build needs when they are missing.

PACKAGES := g++ cmake ninja-build qt6-base-dev fonts-dejavu-core
BENCH_PACKAGES := libbenchmark-dev
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS ?= $(shell nproc)

.PHONY: run check build deps bench clean

run: build
	./build/dev/src/pelvaro

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

check: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(BENCH_PACKAGES)"
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./bench/run.sh build/release

# Installs only what is missing, so a machine that has everything asks for nothing.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf build

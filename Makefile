# SPDX-License-Identifier: MIT
# The two everyday commands: `make run` and `make check`. Both install the
# Debian packages the build needs when they are missing. `make run` and
# `make package` build without -Werror, so that a newer compiler's new warning
# never stops a user; `make check` (and so CI) keeps warnings fatal.

PACKAGES := g++ cmake ninja-build qt6-base-dev libxcb1-dev libx11-dev libfontconfig-dev fonts-dejavu-core
# What `make check` needs beyond the build: a real X server and window manager,
# a headless Wayland compositor and Qt's Wayland plugin, the accessibility bus
# and its Python client, the desktop-file and AppStream
# validators, the Debian packaging tools with lintian and hardening-check
# (devscripts), autopkgtest for the package's own tests (apt-utils for its
# local archive), what checks the installed manual page and icons, clang
# for the fuzz targets, and poppler-utils to rasterise and read the printed
# scale rule.
CHECK_PACKAGES := inotify-tools poppler-utils xvfb xauth openbox xdotool wmctrl xclip qt6-gtk-platformtheme x11-utils imagemagick dbus dbus-x11 \
	at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev file \
	groff-base libxml2-utils clang libclang-rt-14-dev libqt6svg6 weston qt6-wayland \
	build-essential debhelper lintian devscripts binutils autopkgtest apt-utils
# What `make bench` needs beyond the build: Google Benchmark, the X
# libraries of the event watcher, a private X server and session bus, the
# window manager and Qt's GTK theme that the start-up is also timed under,
# and the clipboard tool of the paste.
BENCH_PACKAGES := libbenchmark-dev libx11-dev libxdamage-dev libxfixes-dev libxtst-dev xvfb dbus util-linux xclip \
	x11-utils openbox qt6-gtk-platformtheme
# dpkg-buildpackage and debhelper; debian/control's Build-Depends are in
# PACKAGES, and dpkg-buildpackage stops if one is missing.
PACKAGE_PACKAGES := build-essential debhelper dpkg-dev file xz-utils
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS ?= $(shell nproc)

.PHONY: run check build package reproducible deps bench fuzz mutants stress valgrind clean

run: deps
	cmake --preset user
	cmake --build --preset user -j $(JOBS)
	./build/user/src/pelvaro

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

check:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(CHECK_PACKAGES)"
	for preset in dev asan clang fuzz; do \
	    cmake --preset $$preset && cmake --build --preset $$preset -j $(JOBS) && ctest --preset $$preset -j $(JOBS) || exit 1; \
	done
	@$(MAKE) --no-print-directory mutants RUNS=2000
	@$(MAKE) --no-print-directory package
	tests/install/check-package.sh build/package build/dev/tests/install
	tests/install/check-debian.sh build/package
	@$(MAKE) --no-print-directory reproducible
	tests/install/check-autopkgtest.sh build/package

# build/package/pelvaro_<version>-<revision>_<arch>.deb and its -dbgsym
# package, by dpkg-buildpackage in a copy of the tree (build/package/pelvaro-*,
# removed after), with the source package (.dsc) beside them. The build runs
# the rule and command-line tests unless DEB_BUILD_OPTIONS has nocheck.
package:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(PACKAGE_PACKAGES)"
	tests/install/build-package.sh build/package $(JOBS)

# Three package builds in scratch folders, one after the other (from the tree,
# from a copy that is no git checkout, from the .dsc): the same bytes.
reproducible:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(PACKAGE_PACKAGES)"
	tests/install/check-reproducible.sh $(JOBS)

bench:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(BENCH_PACKAGES)"
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./bench/run.sh build/release

# Every libFuzzer target on the rules for RUNS executions, JOBS targets at a
# time (clang); non-zero on any crash or failed property. Then how much of
# the rules library the corpora reach (llvm-cov).
RUNS ?= 1000000
FUZZ_PACKAGES := clang libclang-rt-14-dev llvm-14
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run.sh build/fuzz $(RUNS) $(JOBS)
	cmake --preset fuzz-coverage
	cmake --build --preset fuzz-coverage -j $(JOBS)
	tests/fuzz/coverage.sh build/fuzz-coverage build/fuzz/fuzz-run

# Plants each fault of tests/mutants/mutants.txt, one at a time, JOBS at a
# time: one in the rules in a copy of them, judged by the rule tests and every
# fuzz target (RUNS executions, 100000 unless given); one in the windows, the
# platform door or the command line in a copy of the whole tree, rebuilt
# incrementally, judged by the GUI suites and desktop checks its entry names.
# Prints what caught each, and fails if one goes uncaught.
MUTANT_PACKAGES := python3 $(CHECK_PACKAGES)
MUTANT_RUNS = $(if $(filter command line environment,$(origin RUNS)),$(RUNS),100000)
mutants:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(MUTANT_PACKAGES)"
	tests/mutants/run.py . build/mutants $(MUTANT_RUNS) $(JOBS)

# A long seeded random run of user actions on the real frame, checking the
# invariants after each; a failure prints the seed and step that replay it.
ACTIONS ?= 100000
SEED ?= $(shell date +%s)
stress: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target tst_stress
	QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=86400000 \
		PELVARO_STRESS_ACTIONS=$(ACTIONS) PELVARO_STRESS_SEED=$(SEED) ./build/dev/tests/windows/tst_stress

# The rule and GUI test executables of the Debug build under memcheck,
# JOBS at a time, and the program itself on a private X server, window
# manager and session bus with the accessibility bridge on, driven by real
# keys; non-zero on any error or definite leak.
VALGRIND_PACKAGES := valgrind xvfb xauth openbox xdotool x11-utils dbus dbus-x11 at-spi2-core python3-pyatspi
valgrind:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(VALGRIND_PACKAGES)"
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	tests/valgrind/run.sh build/dev $(JOBS)

# Installs only what is missing, so a machine that has everything asks for nothing.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf build

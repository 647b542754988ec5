#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plants each fault of mutants.txt, one at a time, in a copy of the source
and tells which checks caught it. A fault in src/calc is built with the
project's rule tests and fuzz targets; one elsewhere (the windows, the
platform, the command line) in a copy of the whole tree, which runs the
ctest entries that its entry names (GUI suites, desktop checks).

    run.py <repository> <work dir> <fuzz runs> <jobs>

JOBS workers build and judge side by side, each with its own copy of the
rules and of the tree in the work dir, kept between runs so that a mutant
rebuilds only what its file reaches. Before any mutant, the unchanged copies
must pass everything: a check that fails on the source as it is would
"catch" every fault. Exit status 0 when every mutant is caught, 1 when one
survives, 2 when an entry no longer fits the source or a build or the
baseline fails.
"""

import json
import os
import queue
import re
import shutil
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field

RULE_TESTS = ["tst_rules", "tst_calculators", "tst_readouts"]
FUZZ_TARGETS = ["numbers", "model", "subject", "scale", "conversion", "readouts", "nearest"]


class Unfit(Exception):
    pass


@dataclass
class Mutant:
    number: int
    name: str
    file: str = ""
    search: list = field(default_factory=list)
    replace: list = field(default_factory=list)
    # Patterns that whole ctest names match: the checks of a fault outside the rules.
    tests: list = field(default_factory=list)

    @property
    def tag(self):
        return f"m{self.number:02d}"

    @property
    def in_rules(self):
        """A file of src/calc, named without its folder."""
        return "/" not in self.file

    @property
    def path(self):
        return os.path.join("src", "calc", self.file) if self.in_rules else self.file


def read_table(path):
    mutants, current = [], None
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table.read().split("\n"), 1):
            where = f"{path}:{number}"
            if line.startswith("== "):
                current = Mutant(len(mutants) + 1, line[3:].strip())
                mutants.append(current)
            elif not line.strip() or line.startswith("#"):
                continue
            elif current is None:
                raise Unfit(f"{where}: a rule before the first '== name'")
            elif line.startswith("in "):
                current.file = line[3:].strip()
            elif line.startswith("tests "):
                current.tests += line[6:].split()
            elif line == "-" or line.startswith("- "):
                if current.replace:
                    raise Unfit(f"{where}: a '-' line after the '+' lines")
                current.search.append(line[2:])
            elif line == "+" or line.startswith("+ "):
                current.replace.append(line[2:])
            else:
                raise Unfit(f"{where}: not a rule line: {line!r}")
    for m in mutants:
        if not m.file or not m.search or not m.replace:
            raise Unfit(f"mutant '{m.name}' lacks its file, its text to find or its replacement")
        if m.in_rules and m.tests:
            raise Unfit(f"mutant '{m.name}': the rules' faults go to the rule tests and fuzz targets, not to {m.tests}")
        if not m.in_rules and not m.tests:
            raise Unfit(f"mutant '{m.name}': a fault outside src/calc names the ctest entries that judge it ('tests ...')")
        for pattern in m.tests:
            try:
                re.compile(pattern)
            except re.error as error:
                raise Unfit(f"mutant '{m.name}': 'tests {pattern}' is no pattern: {error}") from None
    names = [m.name for m in mutants]
    if len(set(names)) != len(names):
        raise Unfit("two mutants share a name")
    return mutants


def mutated_text(pristine, mutant):
    """The file's text with the fault in, or Unfit if the text to find is
    not there exactly once."""
    if mutant.file not in pristine:
        raise Unfit(f"'{mutant.name}': {mutant.path} does not exist")
    text = pristine[mutant.file]
    search, replace = "\n".join(mutant.search), "\n".join(mutant.replace)
    count = text.count(search)
    if count != 1:
        raise Unfit(f"'{mutant.name}': its text is found {count} times in {mutant.path}, not once:\n{search}")
    if search == replace:
        raise Unfit(f"'{mutant.name}': the replacement is the text itself")
    return text.replace(search, replace)


def run(command, log, env=None, cwd=None):
    with open(log, "w") as out:
        return subprocess.run(command, stdout=out, stderr=subprocess.STDOUT, env=env, cwd=cwd,
                              stdin=subprocess.DEVNULL).returncode


class Slot:
    """One copy of src/calc with its own build tree."""

    def __init__(self, repo, work, index, pristine):
        self.repo = repo
        self.root = os.path.join(work, f"slot-{index}")
        self.calc = os.path.join(self.root, "src", "calc")
        self.build = os.path.join(self.root, "build")
        self.pristine = pristine
        os.makedirs(self.calc, exist_ok=True)

    def write(self, files):
        """Writes only the files that differ, so the build redoes only
        what they reach."""
        for name, text in files.items():
            path = os.path.join(self.calc, name)
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() == text:
                        continue
            except FileNotFoundError:
                pass
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

    def configure(self, log):
        self.write(self.pristine)
        flags = "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
        return run(["cmake", "-S", os.path.join(self.repo, "tests", "mutants"), "-B", self.build, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_COMPILER=clang++",
                    f"-DCMAKE_CXX_FLAGS={flags}", "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined",
                    f"-DPELVARO_SOURCE={self.repo}", f"-DPELVARO_CALC_COPY={self.calc}"], log) == 0

    def build_with(self, files, log):
        self.write(files)
        return run(["cmake", "--build", self.build, "-j", "1"], log) == 0

    def judge(self, runs, logs):
        """The names of the checks that fail on the build as it stands."""
        os.makedirs(logs, exist_ok=True)
        env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen",
                   ASAN_OPTIONS="detect_leaks=1:abort_on_error=1", UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        caught = []
        for test in RULE_TESTS:
            if run([os.path.join(self.build, "tests-calc", test)], os.path.join(logs, f"{test}.log"), env) != 0:
                caught.append(test)
        fuzz_dir = os.path.join(self.repo, "tests", "fuzz")
        for target in FUZZ_TARGETS:
            # A fresh corpus folder for what the run finds; the seeds stay read.
            grown = os.path.join(logs, f"corpus-{target}")
            shutil.rmtree(grown, ignore_errors=True)
            os.makedirs(grown)
            command = [os.path.join(self.build, "tests-fuzz", f"fuzz_{target}"), f"-runs={runs}", "-seed=1",
                       "-max_len=1024", f"-dict={fuzz_dir}/entries.dict", f"-artifact_prefix={logs}/{target}-",
                       "-print_final_stats=1", grown, os.path.join(fuzz_dir, "corpus", target)]
            if run(command, os.path.join(logs, f"fuzz_{target}.log"), env) != 0:
                caught.append(f"fuzz_{target}")
            shutil.rmtree(grown, ignore_errors=True)
        return caught


# What a copy of the tree leaves out: the builds, the history, and what no
# ctest entry reads.
TREE_SKIPPED = {".git", "build", "bench", "docs", "debian"}


def tree_files(repo):
    """The tree's files, by path from its root, with their bytes."""
    files = {}
    for folder, subfolders, names in os.walk(repo):
        here = os.path.relpath(folder, repo)
        if here == ".":
            subfolders[:] = [d for d in subfolders if d not in TREE_SKIPPED and not d.startswith(".")]
        for name in names:
            path = os.path.normpath(os.path.join(here, name))
            with open(os.path.join(folder, name), "rb") as f:
                files[path] = f.read()
    return files


class TreeSlot:
    """One copy of the whole tree with its own build, for the faults outside
    the rules: it builds only the programs of the ctest entries asked for."""

    def __init__(self, repo, work, index, tree):
        self.repo = repo
        self.root = os.path.join(work, f"tree-{index}")
        self.source = os.path.join(self.root, "source")
        self.build = os.path.join(self.root, "build")
        self.tree = tree
        self.targets = {}
        # Each entry's time on the unchanged tree, shared by every copy.
        self.baseline = {}

    def write(self, files):
        """Writes only the files that differ, so the build redoes only
        what they reach."""
        for name, data in files.items():
            path = os.path.join(self.source, name)
            try:
                with open(path, "rb") as f:
                    if f.read() == data:
                        continue
            except FileNotFoundError:
                os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            shutil.copymode(os.path.join(self.repo, name), path)

    def configure(self, log):
        self.write(self.tree)
        # Unoptimised and without debug information, the quickest to build
        # again; no warnings as errors, since a fault may well leave a
        # variable unused.
        if run(["cmake", "-S", self.source, "-B", self.build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=",
                "-DCMAKE_CXX_FLAGS=-O0", "-DPELVARO_WERROR=OFF", "-DPELVARO_BUILD_TESTS=ON"], log) != 0:
            return False
        # Whole, once: ctest names an entry's program only once it is built.
        if run(["cmake", "--build", self.build, "-j", "1"], log + ".all") != 0:
            return False
        listing = subprocess.run(["ctest", "--test-dir", self.build, "--show-only=json-v1"], capture_output=True,
                                 text=True, stdin=subprocess.DEVNULL)
        if listing.returncode != 0:
            return False
        # The programs an entry runs are the build's files on its command line.
        inside = self.build + os.sep
        for test in json.loads(listing.stdout)["tests"]:
            self.targets[test["name"]] = {os.path.basename(arg) for arg in test.get("command") or []
                                          if arg.startswith(inside)}
        return True

    def names(self, patterns):
        """The ctest entries whose whole names match one of the patterns."""
        return [name for name in self.targets if any(re.fullmatch(p, name) for p in patterns)]

    def build_for(self, files, names, log):
        self.write(files)
        # The program itself too: the command line's suite runs it by its path.
        targets = sorted({"pelvaro"}.union(*(self.targets[n] for n in names)))
        return run(["cmake", "--build", self.build, "-j", "1", "--target", *targets], log) == 0

    def judge(self, names, logs, durations=None):
        """The names of the entries that fail on the build as it stands, an
        entry that takes ten times as long as on the unchanged source (and a
        minute at least) among them; notes each one's time in `durations`."""
        os.makedirs(logs, exist_ok=True)
        caught = []
        for name in names:
            limit = max(60, round(10 * self.baseline.get(name, 30)))
            command = ["ctest", "--test-dir", self.build, "--output-on-failure", "--no-tests=error",
                       "--timeout", str(limit), "-R", f"^{re.escape(name)}$"]
            start = time.monotonic()
            if run(command, os.path.join(logs, f"{name}.log")) != 0:
                caught.append(name)
            if durations is not None:
                durations[name] = time.monotonic() - start
        return caught


def main():
    repo, work, runs, jobs = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    calc = os.path.join(repo, "src", "calc")
    pristine = {}
    for name in sorted(os.listdir(calc)):
        with open(os.path.join(calc, name), encoding="utf-8") as f:
            pristine[name] = f.read()
    tree = tree_files(repo)
    try:
        mutants = read_table(os.path.join(repo, "tests", "mutants", "mutants.txt"))
        unfit = []
        variants = {}
        for m in mutants:
            try:
                if m.in_rules:
                    variants[m.tag] = dict(pristine, **{m.file: mutated_text(pristine, m)})
                else:
                    texts = {m.file: tree[m.file].decode("utf-8")} if m.file in tree else {}
                    variants[m.tag] = dict(tree, **{m.file: mutated_text(texts, m).encode("utf-8")})
            except Unfit as error:
                unfit.append(str(error))
        if unfit:
            raise Unfit("\n".join(unfit))
    except Unfit as error:
        print(f"mutants: the table no longer fits the source:\n{error}", file=sys.stderr)
        return 2
    in_rules = [m for m in mutants if m.in_rules]
    # Grouped by file, so that a worker's next fault is often in the file it
    # has just built.
    elsewhere = sorted((m for m in mutants if not m.in_rules), key=lambda m: m.file)

    os.makedirs(work, exist_ok=True)
    count = max(1, min(jobs, len(mutants)))
    slots = [Slot(repo, work, i, pristine) for i in range(count)] if in_rules else [None] * count
    trees = [TreeSlot(repo, work, i, tree) for i in range(count)] if elsewhere else [None] * count
    print(f"{len(mutants)} mutants ({len(in_rules)} in the rules, {len(elsewhere)} elsewhere), {count} at a time, "
          f"{runs} runs of each fuzz target", flush=True)

    # Every worker builds the source as it is; the first also judges it.
    failures = []
    checks = {}
    baseline = {}
    for copy in trees:
        if copy:
            copy.baseline = baseline

    def prepare(slot, copy, judge):
        if slot:
            log = os.path.join(slot.root, "baseline-build.log")
            if not slot.configure(log) or not slot.build_with(pristine, log):
                failures.append(f"the unchanged copy does not build: {log}")
                return
            if judge:
                caught = slot.judge(runs, os.path.join(slot.root, "baseline"))
                if caught:
                    failures.append(f"the unchanged rules fail {', '.join(caught)}: see {slot.root}/baseline")
        if copy:
            log = os.path.join(copy.root, "baseline-build.log")
            os.makedirs(copy.root, exist_ok=True)
            if not copy.configure(log):
                failures.append(f"the unchanged tree does not build: {log}")
                return
            for m in elsewhere:
                checks[m.tag] = copy.names(m.tests)
                if not checks[m.tag]:
                    failures.append(f"'{m.name}': no ctest entry is named {' or '.join(m.tests)}")
            everything = sorted(set().union(*checks.values()))
            if failures:
                return
            if not copy.build_for(tree, everything, log):
                failures.append(f"the unchanged tree does not build: {log}")
            elif judge:
                caught = copy.judge(everything, os.path.join(copy.root, "baseline"), baseline)
                if caught:
                    # A check that timing upset on a loaded machine is given
                    # a second run; one that fails twice fails the baseline.
                    print(f"baseline: {', '.join(caught)} failed once, run again", flush=True)
                    caught = copy.judge(caught, os.path.join(copy.root, "baseline-again"), baseline)
                if caught:
                    failures.append(f"the unchanged tree fails {', '.join(caught)}: see {copy.root}/baseline")

    threads = [threading.Thread(target=prepare, args=(slot, copy, i == 0))
               for i, (slot, copy) in enumerate(zip(slots, trees))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if failures:
        print("mutants: " + "\n".join(sorted(set(failures))), file=sys.stderr)
        return 2
    print("baseline: the unchanged source passes every check", flush=True)

    todo = queue.Queue()
    # The slower faults first, so that the rules' fill the end.
    for m in elsewhere + in_rules:
        todo.put(m)
    results, lock = {}, threading.Lock()

    def work_on(slot, copy):
        while True:
            try:
                m = todo.get_nowait()
            except queue.Empty:
                return
            logs = os.path.join(work, "logs", m.tag)
            os.makedirs(logs, exist_ok=True)
            build_log = os.path.join(logs, "build.log")
            if m.in_rules:
                built = slot.build_with(variants[m.tag], build_log)
                outcome = slot.judge(runs, logs) if built else None
            else:
                built = copy.build_for(variants[m.tag], checks[m.tag], build_log)
                outcome = copy.judge(checks[m.tag], logs) if built else None
            with lock:
                results[m.tag] = outcome
                if outcome is None:
                    line = f"BROKEN    {m.tag} {m.name}: does not build, see {logs}/build.log"
                elif outcome:
                    line = f"killed    {m.tag} {m.name}: {', '.join(outcome)}"
                else:
                    line = f"SURVIVED  {m.tag} {m.name}"
                print(line, flush=True)

    threads = [threading.Thread(target=work_on, args=(slot, copy)) for slot, copy in zip(slots, trees)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    # The copies go back to the source as it is, for the next run.
    for slot, copy in zip(slots, trees):
        if slot:
            slot.write(pristine)
        if copy:
            copy.write(tree)

    broken = [m for m in mutants if results.get(m.tag) is None]
    survivors = [m for m in mutants if results.get(m.tag) == []]
    killed = len(mutants) - len(broken) - len(survivors)
    print()
    for m in mutants:
        outcome = results.get(m.tag)
        print(f"{m.name:<78} {'does not build' if outcome is None else ', '.join(outcome) or 'SURVIVED'}")
    print(f"\n{killed} killed, {len(survivors)} survived" + (f", {len(broken)} do not build" if broken else ""))
    if broken:
        return 2
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())

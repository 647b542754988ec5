#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plants each fault of mutants.txt, one at a time, in a copy of src/calc,
builds the copy with the project's rule tests and fuzz targets, and tells
which of them caught it.

    run.py <repository> <work dir> <fuzz runs> <jobs>

JOBS copies are built and judged side by side, each in its own folder of
the work dir, kept between runs so that a mutant rebuilds only what its file
reaches. Before any mutant, the unchanged copy must pass everything: a check
that fails on the rules as they are would "catch" every fault. Exit status 0
when every mutant is caught, 1 when one survives, 2 when an entry no longer
fits the source or a build or the baseline fails.
"""

import os
import queue
import shutil
import subprocess
import sys
import threading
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

    @property
    def tag(self):
        return f"m{self.number:02d}"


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
    names = [m.name for m in mutants]
    if len(set(names)) != len(names):
        raise Unfit("two mutants share a name")
    return mutants


def mutated_text(pristine, mutant):
    """The file's text with the fault in, or Unfit if the text to find is
    not there exactly once."""
    if mutant.file not in pristine:
        raise Unfit(f"'{mutant.name}': src/calc/{mutant.file} does not exist")
    text = pristine[mutant.file]
    search, replace = "\n".join(mutant.search), "\n".join(mutant.replace)
    count = text.count(search)
    if count != 1:
        raise Unfit(f"'{mutant.name}': its text is found {count} times in src/calc/{mutant.file}, not once:\n{search}")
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


def main():
    repo, work, runs, jobs = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    calc = os.path.join(repo, "src", "calc")
    pristine = {}
    for name in sorted(os.listdir(calc)):
        with open(os.path.join(calc, name), encoding="utf-8") as f:
            pristine[name] = f.read()
    try:
        mutants = read_table(os.path.join(repo, "tests", "mutants", "mutants.txt"))
        unfit = []
        variants = {}
        for m in mutants:
            try:
                variants[m.tag] = dict(pristine, **{m.file: mutated_text(pristine, m)})
            except Unfit as error:
                unfit.append(str(error))
        if unfit:
            raise Unfit("\n".join(unfit))
    except Unfit as error:
        print(f"mutants: the table no longer fits the source:\n{error}", file=sys.stderr)
        return 2

    os.makedirs(work, exist_ok=True)
    slots = [Slot(repo, work, i, pristine) for i in range(max(1, min(jobs, len(mutants))))]
    print(f"{len(mutants)} mutants, {len(slots)} at a time, {runs} runs of each fuzz target", flush=True)

    # Every slot builds the rules as they are; the first also judges them.
    failures = []

    def prepare(slot, judge):
        log = os.path.join(slot.root, "baseline-build.log")
        if not slot.configure(log) or not slot.build_with(pristine, log):
            failures.append(f"the unchanged copy does not build: {log}")
        elif judge:
            caught = slot.judge(runs, os.path.join(slot.root, "baseline"))
            if caught:
                failures.append(f"the unchanged rules fail {', '.join(caught)}: see {slot.root}/baseline")

    threads = [threading.Thread(target=prepare, args=(slot, i == 0)) for i, slot in enumerate(slots)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if failures:
        print("mutants: " + "\n".join(failures), file=sys.stderr)
        return 2
    print("baseline: the unchanged rules pass every check", flush=True)

    todo = queue.Queue()
    for m in mutants:
        todo.put(m)
    results, lock = {}, threading.Lock()

    def work_on(slot):
        while True:
            try:
                m = todo.get_nowait()
            except queue.Empty:
                return
            logs = os.path.join(work, "logs", m.tag)
            os.makedirs(logs, exist_ok=True)
            if not slot.build_with(variants[m.tag], os.path.join(logs, "build.log")):
                outcome = None
            else:
                outcome = slot.judge(runs, logs)
            with lock:
                results[m.tag] = outcome
                if outcome is None:
                    line = f"BROKEN    {m.tag} {m.name}: does not build, see {logs}/build.log"
                elif outcome:
                    line = f"killed    {m.tag} {m.name}: {', '.join(outcome)}"
                else:
                    line = f"SURVIVED  {m.tag} {m.name}"
                print(line, flush=True)

    threads = [threading.Thread(target=work_on, args=(slot,)) for slot in slots]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    # The copies go back to the rules as they are, for the next run.
    for slot in slots:
        slot.write(pristine)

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

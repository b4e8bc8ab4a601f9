#!/usr/bin/env python3
"""Mutation runs on the models: shows which deliberate mistakes the native tests miss.

Each mutation in the list (tools/mutations.txt) changes one place of one source file:
a flipped comparison, a dropped statement, an early return, two swapped arguments, a
replaced value. The script applies them one at a time to a copy of the tree, builds
the native test programs (clang, with the sanitizers, as tools/test-native.sh does),
runs them, and reports every mutation that no test notices: a survivor. A mutation
that cannot change what the program does is kept in the list marked "equivalent:"
with the reason, and is expected to survive.

    tools/mutate.py                  run every mutation
    tools/mutate.py ID ...           run only these
    tools/mutate.py --list           show the list and check that every mutation
                                     still finds its place in the sources
    tools/mutate.py --file PATH      take the list from another file

Exits 1 when a mutation not marked equivalent survives, or when the list no longer
fits the sources; 0 otherwise. The copy and its build live in build/mutate.

List format: blocks separated by lines "== ID", each with the lines
    file: path from the repository root
    kind: flip | drop | return | swap | value   (what sort of mistake)
    find: text that occurs exactly once in the file ("\\n" for a line break)
    replace: the text put in its place ("\\n" likewise; empty to drop)
    tests: regular expression of the native test programs to run (optional;
           by default the ones named in the "tests:" line before the first block)
    equivalent: why this mutation cannot change behaviour (optional)
Lines starting with "#" are comments.
"""

import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORK = os.path.join(ROOT, "build", "mutate")
TREE = os.path.join(WORK, "tree")
BUILD = os.path.join(WORK, "native")
COPIED = ("src", "tests")
TEST_TIMEOUT = 600
KINDS = {"flip", "drop", "return", "swap", "value"}


class Mutation:
    def __init__(self, ident):
        self.ident = ident
        self.file = ""
        self.kind = ""
        self.find = ""
        self.replace = ""
        self.tests = ""
        self.equivalent = ""


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def read_list(path):
    default_tests = ""
    mutations = []
    current = None
    with open(path, encoding="utf-8") as handle:
        for number, raw in enumerate(handle, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("== "):
                current = Mutation(line[3:].strip())
                mutations.append(current)
                continue
            key, sep, value = line.partition(":")
            if not sep:
                sys.exit(f"{path}:{number}: expected 'key: value'")
            key = key.strip()
            value = value[1:] if value.startswith(" ") else value
            if current is None:
                if key != "tests":
                    sys.exit(f"{path}:{number}: '{key}' before the first '== ID'")
                default_tests = value.strip()
                continue
            if key not in ("file", "kind", "find", "replace", "tests", "equivalent"):
                sys.exit(f"{path}:{number}: unknown key '{key}'")
            setattr(current, key, unescape(value) if key in ("find", "replace") else value.strip())
    seen = set()
    for m in mutations:
        if m.ident in seen:
            sys.exit(f"{path}: mutation {m.ident} is listed twice")
        seen.add(m.ident)
        if not m.file or not m.find or m.kind not in KINDS:
            sys.exit(f"{path}: mutation {m.ident} needs file, find and a kind of {sorted(KINDS)}")
        if m.find == m.replace:
            sys.exit(f"{path}: mutation {m.ident} changes nothing")
        m.tests = m.tests or default_tests
        if not m.tests:
            sys.exit(f"{path}: mutation {m.ident} names no tests")
    return mutations


def check_places(mutations):
    """Every mutation must find its text exactly once; returns the ones that do not."""
    stale = []
    for m in mutations:
        path = os.path.join(ROOT, m.file)
        if not os.path.exists(path):
            stale.append((m, "file missing"))
            continue
        with open(path, encoding="utf-8") as handle:
            count = handle.read().count(m.find)
        if count != 1:
            stale.append((m, f"text found {count} times"))
    return stale


def sync_tree():
    """Copies src/ and tests/ into the work tree, touching only files that differ, so
    that the build there rebuilds only what changed."""
    for top in COPIED:
        source_top = os.path.join(ROOT, top)
        target_top = os.path.join(TREE, top)
        for folder, dirs, files in os.walk(source_top):
            relative = os.path.relpath(folder, source_top)
            target_folder = os.path.normpath(os.path.join(target_top, relative))
            os.makedirs(target_folder, exist_ok=True)
            wanted = set(files) | set(dirs)
            for name in os.listdir(target_folder):
                if name not in wanted:
                    stale = os.path.join(target_folder, name)
                    shutil.rmtree(stale) if os.path.isdir(stale) else os.remove(stale)
            for name in files:
                source = os.path.join(folder, name)
                target = os.path.join(target_folder, name)
                if not os.path.exists(target) or not filecmp.cmp(source, target, shallow=False):
                    # A fresh time stamp: the source's own may be older than the objects
                    # built from the last mutation, and the build would then skip it.
                    shutil.copyfile(source, target)


def run(command, cwd, timeout=None):
    try:
        # Test output may hold any bytes (a mutated decoder prints what it made).
        done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8",
                              errors="replace", timeout=timeout)
        return done.returncode, done.stdout
    except subprocess.TimeoutExpired as expired:
        output = expired.stdout.decode("utf-8", "replace") if isinstance(expired.stdout, bytes) else ""
        return "timeout", output


def configure():
    if not os.path.exists(os.path.join(BUILD, "build.ninja")):
        code, output = run(["cmake", "-S", os.path.join(TREE, "tests", "native"), "-B", BUILD, "-G", "Ninja"], ROOT)
        if code != 0:
            sys.exit("configuring the native build failed:\n" + output)


def test_programs(pattern):
    """The native test programs whose names match, from the configured build."""
    code, output = run(["ctest", "-N"], BUILD)
    if code != 0:
        sys.exit("ctest -N failed:\n" + output)
    names = re.findall(r"Test\s+#\d+:\s+(\S+)", output)
    chosen = [name for name in names if re.search(pattern, name)]
    if not chosen:
        sys.exit(f"no native test matches '{pattern}' (there are: {', '.join(names)})")
    return chosen


def build_and_test(programs):
    """'pass', 'fail' (a test failed or timed out), or 'nobuild'."""
    code, output = run(["nice", "ninja", "-C", BUILD, "-j2"] + programs, ROOT)
    if code != 0:
        return "nobuild", output
    for program in programs:
        code, output = run([os.path.join(BUILD, "bin", program)], BUILD, TEST_TIMEOUT)
        if code != 0:
            return "fail", f"{program}: {code}\n{output[-3000:]}"
    return "pass", ""


def apply(m, text):
    return text.replace(m.find, m.replace, 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ids", nargs="*", help="run only these mutations")
    parser.add_argument("--file", default=os.path.join(ROOT, "tools", "mutations.txt"))
    parser.add_argument("--list", action="store_true", help="show the list and check it against the sources")
    args = parser.parse_args()

    mutations = read_list(args.file)
    if args.ids:
        unknown = set(args.ids) - {m.ident for m in mutations}
        if unknown:
            sys.exit("not in the list: " + ", ".join(sorted(unknown)))
        mutations = [m for m in mutations if m.ident in args.ids]
    stale = check_places(mutations)
    if args.list:
        for m in mutations:
            mark = " (equivalent: " + m.equivalent + ")" if m.equivalent else ""
            print(f"{m.ident:32} {m.kind:6} {m.file}{mark}")
    for m, why in stale:
        print(f"STALE {m.ident}: {m.file}: {why}")
    if stale:
        return 1
    if args.list:
        return 0

    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    os.makedirs(WORK, exist_ok=True)
    sync_tree()
    configure()
    programs_of = {}
    for m in mutations:
        if m.tests not in programs_of:
            programs_of[m.tests] = test_programs(m.tests)

    # The tree as it is must build and pass, or no survivor means anything.
    for pattern, programs in programs_of.items():
        result, output = build_and_test(programs)
        if result != "pass":
            print(output)
            sys.exit(f"the unchanged tree does not pass {', '.join(programs)}: {result}")

    results = []
    for m in mutations:
        path = os.path.join(TREE, m.file)
        with open(path, encoding="utf-8") as handle:
            original = handle.read()
        started = time.monotonic()
        try:
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(apply(m, original))
            result, output = build_and_test(programs_of[m.tests])
        finally:
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(original)
        seconds = time.monotonic() - started
        if result == "pass":
            verdict = "equivalent" if m.equivalent else "SURVIVED"
        elif result == "fail":
            verdict = "KILLED-BUT-MARKED-EQUIVALENT" if m.equivalent else "killed"
        else:
            verdict = "DOES-NOT-BUILD"
        results.append((m, verdict))
        print(f"{verdict:12} {m.ident:32} {m.kind:6} {seconds:5.0f} s  {m.file}", flush=True)
        if verdict == "DOES-NOT-BUILD":
            print(output[-2000:])
    # Leave the copy's build matching the tree again.
    build_and_test(sorted({p for programs in programs_of.values() for p in programs}))

    bad = [(m, v) for m, v in results if v not in ("killed", "equivalent")]
    print()
    print(f"{len(results)} mutations: {sum(v == 'killed' for _, v in results)} killed, "
          f"{sum(v == 'equivalent' for _, v in results)} equivalent, {len(bad)} to look at")
    for m, verdict in bad:
        print(f"  {verdict}: {m.ident} ({m.kind}) in {m.file}: {m.find.strip()!r} -> {m.replace.strip()!r}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

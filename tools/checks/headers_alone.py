#!/usr/bin/env python3
"""Compiles each header of the game's libraries alone, as the only include of a translation unit.

Each header is compiled with -fsyntax-only, in parallel, with the flags compile_commands.json gives a file of its
library (or of its tests, or of a library above it). A .cpp that includes its header first does not prove the
header alone: a template it uses on a type it only declares is instantiated at the end of that .cpp, where later
includes have completed the type.

A header that passed is not compiled again until its command or one of the files it read changes (the record is
<build>/header_checks.json); --fresh compiles every header.

usage: headers_alone.py --source-dir DIR --build-dir DIR [--jobs N] [--fresh]
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time

from halvo_libraries import files_of, read_libraries, source_libraries

# Arguments of a compile command that name its input or output, dropped with the value they take.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD"}


def syntax_only(entry):
    """The compile command of a compile_commands.json entry without its input and outputs, as a -fsyntax-only run."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(words[0]) == "ccache":
        words = words[1:]
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    command, skip = [words[0]], 0
    for i, word in enumerate(words[1:], 1):
        if skip:
            skip -= 1
        elif word == "-Xclang" and words[i + 1:i + 2] in (["-include-pch"], ["-include"]):
            # The target's precompiled header: the header is compiled without what it brings in.
            skip = 3
        elif word in DROPPED_WITH_VALUE:
            skip = 1
        elif word not in DROPPED and os.path.normpath(os.path.join(entry["directory"], word)) != source:
            command.append(word)
    return command + ["-fsyntax-only"]


def depfile_paths(text, directory):
    """The files a make-style dependency file lists after its target, absolute."""
    paths = text.replace("\\\n", " ").split(":", 1)[-1].split()
    return [os.path.join(directory, path) for path in paths if path != "\\"]


class Record:
    """The headers that passed: for each, its command's digest, when it was compiled and the files it read (as
    indices into one list of paths, which most headers share)."""

    def __init__(self, path, fresh):
        self.path = path
        self.passed = {}
        self._paths, self._index, self._mtimes = [], {}, {}
        self._old = {}
        if not fresh and os.path.exists(path):
            try:
                with open(path, encoding="utf-8") as saved:
                    old = json.load(saved)
                self._old = {header: dict(entry, deps=[old["paths"][i] for i in entry["deps"]])
                             for header, entry in old["headers"].items()}
            except (OSError, ValueError, KeyError, IndexError, TypeError):
                self._old = {}  # an unreadable record only costs a full run

    def _mtime(self, path):
        if path not in self._mtimes:
            try:
                self._mtimes[path] = os.stat(path).st_mtime_ns
            except OSError:
                self._mtimes[path] = None
        return self._mtimes[path]

    def unchanged(self, header, key):
        """Whether the header passed with this command and every file it read is there, none newer than the pass;
        if so it stays recorded."""
        entry = self._old.get(header)
        if not entry or entry["command"] != key:
            return False
        for path in entry["deps"]:
            mtime = self._mtime(path)
            if mtime is None or mtime > entry["checked"]:
                return False
        self.passed[header] = entry
        return True

    def add(self, header, key, checked, deps):
        self.passed[header] = {"command": key, "checked": checked, "deps": deps}

    def save(self):
        headers = {}
        for header, entry in sorted(self.passed.items()):
            deps = []
            for dep in entry["deps"]:
                if dep not in self._index:
                    self._index[dep] = len(self._paths)
                    self._paths.append(dep)
                deps.append(self._index[dep])
            headers[header] = dict(entry, deps=deps)
        folder = os.path.dirname(self.path) or "."
        with tempfile.NamedTemporaryFile("w", dir=folder, delete=False, encoding="utf-8") as out:
            json.dump({"paths": self._paths, "headers": headers}, out)
        os.chmod(out.name, 0o644)
        os.replace(out.name, self.path)


def compile_commands(build_dir, source_dir):
    """One compile_commands.json entry per folder of the source tree (from the source root) that has one."""
    database = os.path.join(build_dir, "compile_commands.json")
    if not os.path.exists(database):
        sys.exit(f"{database} is missing: configure the build first (cmake --preset <preset>)")
    with open(database, encoding="utf-8") as commands:
        entries = json.load(commands)
    by_folder = {}
    for entry in entries:
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if source.startswith(source_dir + os.sep):
            folder = os.path.dirname(os.path.relpath(source, source_dir)).replace(os.sep, "/")
            by_folder.setdefault(folder, entry)
    return by_folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--fresh", action="store_true", help="compile every header, the passed ones too")
    args = parser.parse_args()
    source_dir = os.path.realpath(args.source_dir)
    started = time.monotonic()

    by_folder = compile_commands(args.build_dir, source_dir)
    ours = source_libraries(read_libraries(args.build_dir))
    users = {}  # library name -> the libraries listing it in DEPS
    for library in ours:
        for dep in library.deps:
            users.setdefault(dep, []).append(library)

    def flags_for(library, seen=()):
        for folder in (library.folder, "tests/" + library.folder):
            if folder in by_folder:
                return by_folder[folder]
        for user in users.get(library.name, []):
            if user.name not in seen:
                found = flags_for(user, seen + (library.name,))
                if found:
                    return found
        return None

    jobs, uncompiled = [], []
    for library in ours:
        entry = flags_for(library)
        for header in files_of(source_dir, library, (".h",)):
            (jobs if entry else uncompiled).append((header, entry))

    record = Record(os.path.join(args.build_dir, "header_checks.json"), args.fresh)

    def compile_alone(job):
        header, entry = job
        command = syntax_only(entry)
        key = hashlib.sha1(json.dumps([entry["directory"], command]).encode()).hexdigest()
        if record.unchanged(header, key):
            return header, None, ""
        with tempfile.TemporaryDirectory() as scratch:
            # The header is the only include of a file read from standard input; the files it read go to depfile.
            depfile = os.path.join(scratch, "deps")
            checked = time.time_ns()
            run = subprocess.run(command + ["-MD", "-MF", depfile, "-MT", "header", "-x", "c++", "-"],
                                 input=f'#include "{header}"\n', cwd=entry["directory"], capture_output=True,
                                 text=True)
            if run.returncode == 0:
                with open(depfile, encoding="utf-8") as deps:
                    record.add(header, key, checked, depfile_paths(deps.read(), entry["directory"]))
            return header, run.returncode, run.stderr

    failed, compiled = [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for header, code, errors in pool.map(compile_alone, jobs):
            compiled += code is not None
            if code:
                failed.append(header)
                print(f"--- {header} does not compile alone:\n{errors}", flush=True)
    record.save()

    for header, _ in uncompiled:
        print(f"--- {header}: no compile command for it (no .cpp in its library, its tests or a library above)")
    print(f"{len(jobs) + len(uncompiled)} headers: {compiled} compiled, {len(jobs) - compiled} unchanged since they "
          f"passed, in {time.monotonic() - started:.0f} s; {len(failed)} do not compile alone, "
          f"{len(uncompiled)} have no command")
    return 1 if failed or uncompiled else 0


if __name__ == "__main__":
    sys.exit(main())

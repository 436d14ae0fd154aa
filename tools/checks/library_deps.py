#!/usr/bin/env python3
"""Fails when a file of a library includes a header of our tree that lies outside its declared dependencies.

A library may include its own headers and those of the libraries in the closure of its DEPS (as the build lists
them in <build>/halvo_libraries.txt). Anything else is an upward or undeclared include: declare the dependency when
the header's library is a lower layer, or move the code when it is not.

usage: library_deps.py --source-dir DIR --build-dir DIR
"""

import argparse
import os
import sys

from halvo_libraries import files_of, quoted_includes, read_libraries, source_libraries


def closure(libraries, name):
    """Every library the named one reaches through DEPS, itself included."""
    reached, pending = {name}, [name]
    while pending:
        for dep in libraries[pending.pop()].deps:
            if dep in libraries and dep not in reached:
                reached.add(dep)
                pending.append(dep)
    return reached


def included_folder(source_dir, including, included):
    """The folder of our tree an include names (from the source root, or beside the including file), if any."""
    for candidate in (included, os.path.join(os.path.dirname(including), included)):
        path = os.path.normpath(candidate)
        if not path.startswith("..") and os.path.isfile(os.path.join(source_dir, path)):
            return os.path.dirname(path).replace(os.sep, "/")
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    args = parser.parse_args()

    libraries = read_libraries(args.build_dir)
    by_folder = {library.folder: library.name for library in libraries.values()}
    problems = []
    checked = 0
    for library in source_libraries(libraries):
        allowed = closure(libraries, library.name)
        for path in files_of(args.source_dir, library):
            checked += 1
            for line, included in quoted_includes(args.source_dir, path):
                folder = included_folder(args.source_dir, path, included)
                if folder is None:
                    continue  # not a file of our tree (a generated or third-party header)
                owner = by_folder.get(folder)
                if owner is None:
                    problems.append(f"{path}:{line}: includes {included}, which is in no library ({folder}/)")
                elif owner not in allowed:
                    problems.append(
                        f"{path}:{line}: {library.name} includes {included} of {owner}, "
                        f"which is not in the closure of its DEPS"
                    )
    for problem in problems:
        print(problem)
    print(f"{checked} files of {len(source_libraries(libraries))} libraries checked: "
          f"{len(problems)} includes outside their library's dependencies")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

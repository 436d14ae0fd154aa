"""The source tree's libraries as the build declares them, read from <build>/halvo_libraries.txt."""

import os
import re
import sys
from dataclasses import dataclass, field

QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


@dataclass
class Library:
    name: str
    folder: str  # from the source root, with "/"
    deps: list = field(default_factory=list)  # every DEPS entry, ours or not


def read_libraries(build_dir):
    """The libraries by name; exits with a message when the build has not been configured."""
    path = os.path.join(build_dir, "halvo_libraries.txt")
    if not os.path.exists(path):
        sys.exit(f"{path} is missing: configure the build first (cmake --preset <preset>)")
    libraries = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            words = line.split()
            if words:
                libraries[words[0]] = Library(words[0], words[1], words[2:])
    return libraries


def source_libraries(libraries):
    """The game's own libraries; the test support library under tests/ is left to its suites."""
    return [library for library in libraries.values() if not library.folder.startswith("tests/")]


def files_of(source_dir, library, endings=(".h", ".cpp")):
    """The library's files, as its glob picks them: the folder itself, not its subfolders."""
    folder = os.path.join(source_dir, library.folder)
    if not os.path.isdir(folder):
        return []  # declared before its first file
    return sorted(
        f"{library.folder}/{name}"
        for name in os.listdir(folder)
        if name.endswith(endings) and os.path.isfile(os.path.join(folder, name))
    )


def quoted_includes(source_dir, path):
    """(line number, included path) of each #include "..." of a file."""
    with open(os.path.join(source_dir, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = QUOTED_INCLUDE.match(line)
            if match:
                yield number, match.group(1)

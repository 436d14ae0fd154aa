#!/usr/bin/env python3
"""cmake/ccache-compile.sh: ordinary compiles go through ccache; a precompiled header is built by the compiler itself,
with a digest beside it that is the same in two checkouts of the same files and changes with any file it read.

    ccache_compile_test.py --launcher cmake/ccache-compile.sh --compiler clang++
"""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

ARGS = None


def checkout(root, header_text):
    """A folder as a checkout: a header under inc/ and CMake's generated pair for precompiling it."""
    os.makedirs(os.path.join(root, "inc"))
    with open(os.path.join(root, "inc", "shared.h"), "w", encoding="utf-8") as f:
        f.write(header_text)
    with open(os.path.join(root, "pch.hxx"), "w", encoding="utf-8") as f:
        f.write('#include "inc/shared.h"\n')
    with open(os.path.join(root, "pch.hxx.cxx"), "w", encoding="utf-8") as f:
        f.write("/* generated */\n")
    return root


def run(root, *command, ccache="/bin/false"):
    env = dict(os.environ, CCACHE_BASEDIR=root)
    return subprocess.run([ARGS.launcher, ccache, *command], cwd=root, env=env, capture_output=True, text=True)


def precompile(root, ccache="/bin/false"):
    hxx = os.path.join(root, "pch.hxx")
    return run(root, ARGS.compiler, "-I" + root, "-std=c++20", "-Xclang", "-emit-pch", "-Xclang", "-include",
               "-Xclang", hxx, "-x", "c++-header", "-MD", "-MT", "pch.hxx.pch", "-MF", "pch.hxx.pch.d",
               "-o", "pch.hxx.pch", "-c", hxx + ".cxx", ccache=ccache)


def digest(root):
    with open(os.path.join(root, "pch.hxx.pch.sum"), encoding="utf-8") as f:
        return f.read()


class CcacheCompileTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_the_digest_leaves_the_checkout_out_and_follows_every_file_read(self):
        first = checkout(self.path("first"), "inline int Answer() { return 42; }\n")
        second = checkout(self.path("elsewhere/second"), "inline int Answer() { return 42; }\n")
        changed = checkout(self.path("changed"), "inline int Answer() { return 43; }\n")
        for root in (first, second, changed):
            result = precompile(root)  # a ccache of /bin/false: any use of it fails the build
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(os.path.getsize(os.path.join(root, "pch.hxx.pch")) > 0)
        self.assertEqual(digest(first), digest(second))
        self.assertNotEqual(digest(first), digest(changed))

    def test_a_failed_header_fails_and_leaves_no_digest_not_even_an_earlier_one(self):
        root = checkout(self.path("broken"), "this is not C++\n")
        with open(os.path.join(root, "pch.hxx.pch.sum"), "w", encoding="utf-8") as f:
            f.write("the digest of an earlier header\n")
        self.assertNotEqual(precompile(root, ccache="/bin/true").returncode, 0)
        self.assertFalse(os.path.exists(os.path.join(root, "pch.hxx.pch.sum")))

    def test_any_other_compile_goes_to_ccache_with_the_precompiled_header_named_from_the_build_folder(self):
        root = checkout(self.path("unit"), "")
        record = self.path("ccache-args")
        fake = self.path("fake-ccache")
        with open(fake, "w", encoding="utf-8") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{record}"\n')
        os.chmod(fake, 0o755)
        target = os.path.join(root, "CMakeFiles", "unit.dir")
        command = [ARGS.compiler, "-I" + root, "-Xclang", "-include-pch", "-Xclang", "{}/cmake_pch.hxx.pch",
                   "-Xclang", "-include", "-Xclang", "{}/cmake_pch.hxx", "-c", root + "/my file.cpp", "-o", "unit.o"]
        result = run(root, *[arg.format(target) for arg in command], ccache=fake)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(record, encoding="utf-8") as f:
            self.assertEqual(f.read().splitlines(),
                             [arg.format(target) for arg in command[:9]] + ["CMakeFiles/unit.dir/cmake_pch.hxx"]
                             + command[10:])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--compiler", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])

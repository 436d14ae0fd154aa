#!/usr/bin/env python3
"""CPU time of each translation unit of a clean build, slowest first.

    python3 -B tools/build_times.py --preset ci -j 4            # clean build, ten slowest units
    python3 -B tools/build_times.py --preset ci -j 4 --top 40 --keep --log times.tsv
    python3 -B tools/build_times.py report times.tsv --top 40   # a kept log again
    python3 -B tools/build_times.py --preset ci -j 4 --objects-only  # compiles only, in little disk space

The build runs in its own folder (build/<preset>-times unless --build-dir) with ccache off, every compile and link
started through this script's `wrap` command, which records the user+sys time of the compiler and everything it
started. The ninja log's wall times are skewed by whatever else the machine runs; CPU time is not. The folder is
removed afterwards unless --keep (a sanitizer build is large). --objects-only compiles every object file and links
nothing, emptying each object once it is timed, for a measurement on a machine short of disk space.
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def output_of(command):
    for i, arg in enumerate(command):
        if arg == "-o" and i + 1 < len(command):
            return command[i + 1]
    return command[-1] if command else "?"


def wrap(log, command):
    """Runs one compile or link and appends "<cpu s>\t<kind>\t<output>" to the log."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    code = subprocess.call(command)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    kind = "compile" if "-c" in command else "link"
    output = output_of(command)
    # A precompiled header is read by the target's other units: kept.
    if (code == 0 and kind == "compile" and "-emit-pch" not in command
            and os.environ.get("HALVO_BUILD_TIMES_DISCARD") == "1"):
        # Ninja only needs the file to exist; nothing links it in this mode.
        open(output, "wb").close()
    line = f"{cpu:.2f}\t{kind}\t{output}\n"
    # One short append per unit; O_APPEND keeps parallel writers' lines whole.
    fd = os.open(log, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
    try:
        os.write(fd, line.encode())
    finally:
        os.close(fd)
    return code


def read_log(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3:
                rows.append((float(parts[0]), parts[1], parts[2]))
    return rows


def report(rows, top, out=sys.stdout):
    compiles = sorted((r for r in rows if r[1] == "compile"), reverse=True)
    links = [r for r in rows if r[1] == "link"]
    total_compile = sum(r[0] for r in compiles)
    total_link = sum(r[0] for r in links)
    print(f"{len(compiles)} units: {total_compile / 60:.1f} CPU-min compiling, "
          f"{len(links)} links: {total_link / 60:.1f} CPU-min, "
          f"total {(total_compile + total_link) / 3600:.2f} CPU-h", file=out)
    print(f"slowest {min(top, len(compiles))} units (CPU s):", file=out)
    for cpu, _, output in compiles[:top]:
        print(f"{cpu:8.1f}  {output}", file=out)
    over = [r for r in compiles if r[0] > 30]
    print(f"units over 30 s: {len(over)}", file=out)


def build(args):
    build_dir = os.path.abspath(args.build_dir or os.path.join(ROOT, "build", f"{args.preset}-times"))
    log = os.path.abspath(args.log or os.path.join(build_dir, "unit_times.tsv"))
    if os.path.exists(build_dir):
        shutil.rmtree(build_dir)
    os.makedirs(build_dir)
    if os.path.exists(log):
        os.remove(log)
    launcher = f"{sys.executable};-B;{os.path.abspath(__file__)};wrap;{log};--"
    env = dict(os.environ, CCACHE_DISABLE="1")
    subprocess.run(["cmake", "--preset", args.preset, "-B", build_dir, "-DHALVO_CCACHE=OFF",
                    f"-DCMAKE_CXX_COMPILER_LAUNCHER={launcher}", f"-DCMAKE_CXX_LINKER_LAUNCHER={launcher}"],
                   cwd=ROOT, env=env, check=True, stdout=subprocess.DEVNULL)
    # Keeps going past a failed unit, so that one fault doesn't leave the rest untimed.
    targets = ["--target", *args.targets] if args.targets else []
    command = ["cmake", "--build", build_dir, "-j", str(args.jobs), *targets, "--", "-k", "0"]
    objects = []
    if args.objects_only:
        env["HALVO_BUILD_TIMES_DISCARD"] = "1"
        listing = subprocess.run(["ninja", "-C", build_dir, "-t", "targets", "all"], check=True, text=True,
                                 capture_output=True).stdout
        objects = [line.split(":")[0] for line in listing.splitlines()
                   if line.split(":")[0].endswith(".o") and "CXX_COMPILER" in line]
        # A program the build runs (the placeholder art's generator) links emptied objects and fails: keep going,
        # as the objects are all that is timed, and say below which ones were not compiled.
        command = ["ninja", "-C", build_dir, "-j", str(args.jobs), "-k", "0", *objects]
    start = time.monotonic()
    result = subprocess.run(command, cwd=ROOT, env=env)
    wall = time.monotonic() - start
    rows = read_log(log) if os.path.exists(log) else []
    report(rows, args.top)
    if args.objects_only:
        timed = {r[2] for r in rows if r[1] == "compile"}
        missing = [o for o in objects if o not in timed]
        print(f"objects not compiled: {len(missing)} of {len(objects)}")
        for output in missing[:args.top]:
            print(f"          {output}")
    print(f"wall {wall / 60:.1f} min at -j {args.jobs}")
    if not args.keep:
        if args.log:
            shutil.rmtree(build_dir)
        else:
            kept = os.path.join(ROOT, "build", f"{args.preset}-times.tsv")
            shutil.copy(log, kept)
            shutil.rmtree(build_dir)
            print(f"log kept in {kept}")
    return result.returncode


def main(argv):
    if len(argv) > 2 and argv[1] == "wrap":
        log = argv[2]
        command = argv[4:] if len(argv) > 3 and argv[3] == "--" else argv[3:]
        return wrap(log, command)
    if len(argv) > 1 and argv[1] == "report":
        parser = argparse.ArgumentParser(prog="build_times.py report")
        parser.add_argument("log")
        parser.add_argument("--top", type=int, default=10)
        args = parser.parse_args(argv[2:])
        report(read_log(args.log), args.top)
        return 0
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preset", default="ci")
    parser.add_argument("-j", "--jobs", type=int, default=4)
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--build-dir", help="where to build (default build/<preset>-times, emptied first)")
    parser.add_argument("--log", help="where to write the per-unit log (default inside the build folder)")
    parser.add_argument("--keep", action="store_true", help="keep the build folder")
    parser.add_argument("--objects-only", action="store_true",
                        help="compile every object file, link nothing, empty each object once timed")
    parser.add_argument("targets", nargs="*", help="build only these targets")
    return build(parser.parse_args(argv[1:]))


if __name__ == "__main__":
    sys.exit(main(sys.argv))

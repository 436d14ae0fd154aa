#!/usr/bin/env python3
"""Fails when a level scene does not start with the level template's root objects.

Scene files cannot include one another, so every level scene under content/Scenes/Levels holds a copy of
LevelTemplate.scene.json's root objects, in the template's order and verbatim, except that a level may place a root
(the player's spawn point, the level finish) with its own "transform". The level's own root objects follow them,
and every id they declare is 100000 or above, so that no id of the template, present or added later, collides.

--fix rewrites each level: the template's roots as they are now (keeping the level's transforms), then the level's
own roots, which are those whose id (or, for a root without one, whose name) the template does not have.

usage: level_scenes.py --source-dir DIR [--build-dir DIR] [--fix]
"""

import argparse
import json
import os
import sys

LEVELS = os.path.join("content", "Scenes", "Levels")
TEMPLATE = "LevelTemplate.scene.json"
FIRST_OWN_ID = 100000


def key(root):
    return ("id", root["id"]) if "id" in root else ("name", root.get("name"))


def without_transform(root):
    return {k: v for k, v in root.items() if k != "transform"}


def ids(value):
    """Every id an object or component declares, at any depth (references are {"ref": id}, not ids)."""
    if isinstance(value, dict):
        if "id" in value and isinstance(value["id"], int) and "ref" not in value:
            yield value["id"]
        for item in value.values():
            yield from ids(item)
    elif isinstance(value, list):
        for item in value:
            yield from ids(item)


def read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write(path, document):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(document, indent=1, ensure_ascii=False) + "\n")


def problems(name, roots, template_roots):
    found = []
    if len(roots) < len(template_roots):
        return [f"{name}: {len(roots)} root objects, fewer than the template's {len(template_roots)}"]
    for index, expected in enumerate(template_roots):
        actual = roots[index]
        if key(actual) != key(expected):
            found.append(f"{name}: root {index} is {actual.get('name')!r}, the template's is {expected.get('name')!r}")
        elif without_transform(actual) != without_transform(expected):
            found.append(f"{name}: root {index} {expected.get('name')!r} differs from the template's")
    own = roots[len(template_roots):]
    template_keys = {key(root) for root in template_roots}
    for root in own:
        if key(root) in template_keys:
            found.append(f"{name}: {root.get('name')!r} is a template root placed among the level's own")
        low = sorted(i for i in ids(root) if i < FIRST_OWN_ID)
        if low:
            found.append(f"{name}: {root.get('name')!r} declares ids below {FIRST_OWN_ID}: {low[:5]}")
    every = list(ids(roots))
    repeated = sorted({i for i in every if every.count(i) > 1})
    if repeated:
        found.append(f"{name}: ids declared twice: {repeated[:5]}")
    return found


def fixed(roots, template_roots):
    by_key = {key(root): root for root in roots}
    template_keys = {key(root) for root in template_roots}
    synced = []
    for root in template_roots:
        copy = dict(root)
        kept = by_key.get(key(root))
        if kept is not None and "transform" in kept:
            copy["transform"] = kept["transform"]
        synced.append(copy)
    return synced + [root for root in roots if key(root) not in template_keys]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir")
    parser.add_argument("--fix", action="store_true", help="rewrite the level scenes from the template")
    args = parser.parse_args()

    folder = os.path.join(args.source_dir, LEVELS)
    template_roots = read(os.path.join(folder, TEMPLATE))["objects"]
    failures = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".scene.json") or name == TEMPLATE:
            continue
        path = os.path.join(folder, name)
        document = read(path)
        roots = document.get("objects", [])
        if args.fix:
            document["objects"] = fixed(roots, template_roots)
            write(path, document)
            roots = document["objects"]
        failures += problems(name, roots, template_roots)
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print("run tools/checks/level_scenes.py --source-dir . --fix after changing the template", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

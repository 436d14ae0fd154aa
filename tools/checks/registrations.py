#!/usr/bin/env python3
"""Fails when a component or data asset type of our libraries is registered nowhere.

A class deriving, directly or through other classes of our tree, from Engine::Component or Engine::DataAsset can
be named by scene, template and asset files only once its library's RegisterTypes() passes it to
ComponentRegistry::Register<T> or Resources::RegisterType<T>. Bases that files never name, and the types listed
under NOT_YET below, are allowed with a reason; a listed type that is registered after all is reported so that the
list stays short.

usage: registrations.py --source-dir DIR --build-dir DIR
"""

import argparse
import os
import re
import sys

from halvo_libraries import files_of, read_libraries, source_libraries

ROOTS = {"Component": "component", "DataAsset": "data asset"}

# Bases and built-ins that no file names by themselves.
BASES = {
    "Activator": "abstract base of the activators",
    "AnimationTriggerOnEvent": "template; each event type's trigger is its own class",
    "AssetBundleProxy": "template; each content's proxy is its own class",
    "BaseLevelBuff": "abstract base of the player-helper abilities",
    "BaseTabElement": "abstract base of the tabs",
    "BoundsStrategyBase": "abstract base of the culling bounds strategies",
    "BattleWindowChecker": "base of the two tutorial checkers of the mission window",
    "BasicPlannerComponent": "template; each planner edition registers its own alias",
    "Collider2D": "abstract base of the colliders",
    "EnemyZoneBuff": "abstract base of the zone abilities",
    "EventBusInjector": "template; each event type's injector is its own class",
    "EventListener": "template; each event type's listener is its own class",
    "FeedbackConfigBase": "abstract base of the support form's configurations",
    "FrustumCullingInstaller": "abstract base of objects that choose their own culling bounds",
    "Graphic": "base of the drawn UI elements",
    "HalvoPostProcessBase": "empty base of the post effects placed on cameras",
    "HalvoRuntimePostProcess": "empty base of the post effects added at run time",
    "HorizontalOrVerticalLayoutGroup": "base of the two layout groups",
    "HudVariantBase": "abstract base of the two battle HUD variants",
    "Installer": "base of the scene installers",
    "LibraryBuildingPanel": "abstract base of the library building's panel; the concrete panel registers its own class",
    "LightSourceBase": "abstract base of the light sources",
    "NotificationConditionBase": "abstract base of the notification conditions",
    "OfferPage": "base of the offer pages; each page registers its own class",
    "OfferPageFactory": "template; each page's factory is its own class",
    "OfferPageProtoFactory": "abstract base of the offer page factories",
    "OfferPriceView": "abstract base of the offer price buttons",
    "PlayerStateChecker": "base of the tutorial checkers of the hero's state",
    "PrefabsFactory": "template; each pooled view's factory is its own class",
    "PrefabsPool": "template; each pooled view's pool is its own class",
    "PrefabsPoolCache": "template; each pooled view's cache is its own class",
    "Renderer": "abstract base of the renderers",
    "SceneStaticInjector": "abstract base of the scene injectors",
    "Selectable": "base of the UI controls",
    "ServicesInstaller": "abstract base of the service installers",
    "SettingsFxBuilder": "abstract base of the settings-driven graphics switches",
    "SingletonBinder": "base of the service singletons",
    "TakeRewardChecker": "base of the two tutorial checkers of a reward sphere",
    "Transform": "built in: every object has one, read from the object's \"transform\"",
    "UIBehaviour": "base of the UI components",
    "VideoView": "abstract base of the skippable videos; each page's video registers its own class",
}

# Concrete types still to be given their file form, with the reason. Keep this list empty: a new component or asset
# type registers where it is defined.
NOT_YET = {}

CLASS = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:\s*([^{;]*?)\{", re.S)
REGISTERED = re.compile(r"\b(?:ComponentRegistry::Register|Resources::RegisterType)\s*<\s*([\w:]+)\s*>")


def without_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def base_names(bases):
    """The last name of each base, template arguments dropped: "public Engine::UI::UIEvent<int>" is "UIEvent"."""
    previous = None
    while previous != bases:
        previous, bases = bases, re.sub(r"<[^<>]*>", "", bases)
    names = []
    for base in bases.split(","):
        base = re.sub(r"\b(?:public|protected|private|virtual)\b", "", base).strip()
        if base:
            names.append(base.split("::")[-1].strip())
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    args = parser.parse_args()

    bases, where, registered = {}, {}, set()
    for library in source_libraries(read_libraries(args.build_dir)):
        for path in files_of(args.source_dir, library):
            with open(os.path.join(args.source_dir, path), encoding="utf-8", errors="replace") as file:
                text = without_comments(file.read())
            if path.endswith(".h"):
                for match in CLASS.finditer(text):
                    bases.setdefault(match.group(1), set()).update(base_names(match.group(2)))
                    where.setdefault(match.group(1), path)
            registered.update(name.split("::")[-1] for name in REGISTERED.findall(text))

    kinds = {}

    def kind_of(name, seen=()):
        if name in ROOTS:
            return ROOTS[name]
        if name not in kinds:
            kinds[name] = None
            if name not in seen:
                for base in sorted(bases.get(name, ())):
                    found = kind_of(base, seen + (name,))
                    if found:
                        kinds[name] = found
                        break
        return kinds[name]

    missing, stale = [], []
    for name in sorted(bases):
        kind = kind_of(name)
        if not kind or name in ROOTS:
            continue
        allowed = name in BASES or name in NOT_YET
        if name in registered and name in NOT_YET:
            stale.append(name)
        elif name not in registered and not allowed:
            missing.append(f"{where[name]}: {kind} {name} is not registered; add it to its library's RegisterTypes()")
    for name in stale:
        print(f"note: {name} is registered now; drop it from NOT_YET in {os.path.basename(__file__)}")
    for line in missing:
        print(line)
    if missing:
        print(f"{len(missing)} type(s) unregistered: scene and asset files can't name them", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

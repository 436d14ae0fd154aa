#!/usr/bin/env python3
"""Checks the sample sheets in tables/MetagameData and tables/Offers: every CSV parses, every row has the header's cell count,
the cells suit the game's CSV reader, and the ids that one sheet names in another exist."""
import csv
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DIR = os.path.join(ROOT, "tables", "MetagameData")
errors = []
OFFERS_DIR = os.path.join(ROOT, "tables", "Offers")
T = {}
for path in sorted(glob.glob(os.path.join(DIR, "*.csv"))) + sorted(glob.glob(os.path.join(OFFERS_DIR, "*.csv"))):
    name = os.path.basename(path)[:-4]
    text = open(path, newline="").read()
    rows = list(csv.reader(text.splitlines(keepends=True)))
    header, body = rows[0], rows[1:]
    for n, r in enumerate(body, 2):
        if len(r) != len(header):
            errors.append("%s row %d: %d cells, header has %d" % (name, n, len(r), len(header)))
    if any('"' in c for r in body for c in r):
        errors.append("%s: a quote inside a cell (the game's reader keeps no escaped quotes)" % name)
    for line in text.split("\n")[1:]:
        if line.endswith(","):
            errors.append("%s: an empty last cell must be written \"\" (the reader drops it otherwise)" % name)
    T[name] = [dict(zip(header, r)) for r in body]


def col(sheet, field):
    return [r[field] for r in T.get(sheet, [])]


def pairs(text):  # the key:value mini-format of list cells
    return [ln.strip().split(":") for ln in text.split("\n") if ln.strip()]


def need(values, known, what):
    for v in values:
        if v and v not in known:
            errors.append("%s: %r is not defined" % (what, v))


items = set(col("GameItems", "_id"))
story = set(col("StorylineMissions", "_id"))
currencies = re.findall(r"\{CurrencyType::(\w+), ItemType::(\w+)\}",
                        open(os.path.join(ROOT, "data", "tables", "MetagameDataUtils.cpp")).read())
types = set(col("GameItems", "_itemType"))
need([it for _, it in currencies], types, "GameItems: item of currency type")
cur_names = {c for c, _ in currencies}
equip = [s for s in T if re.match(r"(Alesha|Dobrynya|Ilya)(Weapons|Armors|Shoulders)$", s)]
level_sheets = ["LaboratoryItems", "Researchs", "Chests", "PlayerHelpers", "PlayerHelperAbilities",
                "MiningBuildingItems", "StorageBuildingItems"] + equip
for s in level_sheets + ["Inventory"]:
    need(col(s, "_id"), items, s + "._id")
need(col("ChestPoolSets", "_itemID"), items, "ChestPoolSets._itemID")
need(col("ChestPools", "_setID"), set(col("ChestPoolSets", "_id")), "ChestPools._setID")
need(col("Chests", "_chestPoolID"), set(col("ChestPools", "_poolID")), "Chests._chestPoolID")
chests = set(col("Chests", "_id"))
for s, f in [("Rewards", "_chestItemID"), ("Quests", "_rewardChestID"), ("GameTournamentWeeklyRewards", "_chestID")]:
    need(col(s, f), chests, s + "." + f)
for s in ["DailyQuest", "WeeklyQuest", "CalendarQuest", "StoryQuest"]:
    need(col(s, "_rewardChestID"), chests, s + "._rewardChestID")
    need(col(s, "_rewardCurrencyID"), items, s + "._rewardCurrencyID")
need([r["_completeQuestParametr"] for r in T["StoryQuest"] if r["_questType"] == "MissionIDComplete"], story,
     "StoryQuest mission")
need([p[0] for c in col("Store", "_itemsPack") for p in pairs(c)], items, "Store._itemsPack")
need([p[0] for c in col("LotteryRewards", "_reward") for p in pairs(c)], items, "LotteryRewards._reward")
need(col("LotteryRewards", "_prefabName"), set(col("PlayerHelpers", "_prefab")), "LotteryRewards._prefabName")
need(col("PlayerHelpers", "_playerHelperAbilityID"), set(col("PlayerHelperAbilities", "_id")), "helper ability")
need(col("PlayerHelpers", "_currencyID"), items, "PlayerHelpers._currencyID")
need([p[0] for c in col("PlayerHelperAbilities", "_upgradePrice") for p in pairs(c)], items, "ability price")
need(col("MiningBuildingItems", "MiningItemID"), items, "MiningBuildingItems.MiningItemID")
for s, f in [("LaboratoryItems", "_price"), ("PlayerHelpers", "_upgradePrice")]:
    need([p[0] for c in col(s, f) for p in pairs(c)], cur_names, s + "." + f + " currency")
for s, f in [("StorylineMissions", "_missionIDRequirement"), ("RaidMissions", "_requirementMissionID"),
             ("StorylineUnlocks", "_storyMissionID"), ("Events", "_eventsRequirements")]:
    need(col(s, f), story, s + "." + f)
settings = {r["_parametrID"]: r["_value"] for r in T["Settings"]}
need([settings.get("EventsRequirements", "")], story, "setting EventsRequirements")
need([settings.get("LotteryFirstRewardID", "")], set(col("LotteryRewards", "_id")), "setting LotteryFirstRewardID")
need([settings.get(k, "") for k in ("LotteryScreenFirstAbilityID", "LotteryScreenSecondAbilityID")],
     set(col("PlayerHelperAbilities", "_id")), "setting of lottery ability")
missions = ["StorylineMissions", "RaidMissions"] + [s for s in T if s.endswith(("EventsMissions", "EventMissions"))]
for s in missions + ["GameTournamentMissions"]:
    for r in T[s]:
        if not 0 <= int(r["_levelIndex"]) < len(T["Levels"]):
            errors.append("%s %s: level index %s outside Levels" % (s, r["_id"], r["_levelIndex"]))
        if "_rewardIndex" in r and not 0 <= int(r["_rewardIndex"]) < len(T["Rewards"]):
            errors.append("%s %s: reward index %s outside Rewards" % (s, r["_id"], r["_rewardIndex"]))
        for idf, ixf, table, key in [("LevelID", "_levelIndex", "Levels", "_id"),
                                     ("RewardID", "_rewardIndex", "Rewards", "_rewardID")]:
            ids = [x[key] for x in T[table]]
            if idf in r and (r[idf] not in ids or ids.index(r[idf]) != int(r[ixf])):
                errors.append("%s %s: %s %s is not the row at %s" % (s, r["_id"], idf, r[idf], ixf))
for s in missions[2:]:
    chapter_sheet = {"EventsMissions": "BigRacingEvent"}.get(s, s.replace("EventsMissions", "Event")
                                                             .replace("EventMissions", "Event"))
    need(col(s, "_poolMissionEventID"), set(col(chapter_sheet, "_poolMissionEventID")), s + " pool")
    need(col(s, "_missionIDRequirement"), set(col(s, "_id")), s + "._missionIDRequirement")
for s in [s for s in T if s.endswith("Rewards") or s.endswith("RewardData")]:
    for r in T[s]:
        for f in ("_commonReward", "_premiumReward"):
            c = r.get(f, "")
            need([pairs(c)[0][0]] if ":" in c else [c], cur_names if ":" in c else chests, s + "." + f)
need([p[0] for c in col("GameTournamentMissions", "SpecialModifiers") for p in pairs(c)],
     set(col("SpecialModifiers", "_id")), "tournament modifier")
# Chest bundles give laboratory items (bombs and potions), and a mission's chest must be one the slots can hold.
need(col("ChestPoolSets", "_itemID"), set(col("LaboratoryItems", "_id")), "ChestPoolSets._itemID (a laboratory row)")
SLOT_CHESTS = {"CurrencyCommonChest", "CurrencyUncommonChest", "CurrencyRareChest", "CurrencyEpicChest",
               "CurrencyLegendaryChest"}
need(col("Rewards", "_chestItemID"), {r["_id"] for r in T.get("Chests", []) if r["_itemType"] in SLOT_CHESTS},
     "Rewards._chestItemID (a slot chest)")
# A raid is placed on the map only with its level row, and is drawn only by a difficulty the plans name.
need(col("RaidMissions", "LevelID"), set(col("Levels", "_id")), "RaidMissions.LevelID")
need(col("RaidMissions", "_difficulty"), {"1", "2", "3", "4", "5"}, "RaidMissions._difficulty")
# Each tournament week has an endless mission, and each of its generation rows finds a mission for every mode and
# modifier the day may draw.
generation = T.get("GameTournamentMissionGeneration", [])
for week in sorted({r["_weekGames"] for r in generation}, key=int):
    if not any(r["_weekGames"] == week and r["_missionID"] == "0" for r in generation):
        errors.append("GameTournamentMissionGeneration: week %s has no endless row (_missionID 0)" % week)
tournament_missions = [(r["_difficulty"], {p[0] for p in pairs(r["GameMode"])},
                        {p[0] for p in pairs(r["SpecialModifiers"])}) for r in T.get("GameTournamentMissions", [])]
for r in generation:
    for mode in col("GameMode", "_gameModeType"):
        for modifier in col("SpecialModifiers", "_id"):
            if not any(d == r["_difficulty"] and mode in ms and modifier in mods for d, ms, mods in tournament_missions):
                errors.append("GameTournamentMissionGeneration week %s mission %s: no difficulty %s mission for %s "
                              "with %s" % (r["_weekGames"], r["_missionID"], r["_difficulty"], mode, modifier))
# Offers name their items rows, the rows catalogue items and offer products, and the products the store's own.
import json
need([p[0] for c in col("OffersConfig", "itemsIdsString") for p in pairs(c)], set(col("OffersItemsConfig", "_id")),
     "OffersConfig.itemsIdsString")
need([p[0] for c in col("OffersItemsConfig", "itemsString") for p in pairs(c)], items, "OffersItemsConfig.itemsString")
need(col("OffersItemsConfig", "_billingProductId"), set(col("BillingProductsConfig", "productId")),
     "OffersItemsConfig._billingProductId")
store_ids = {p["_id"] for p in json.load(open(os.path.join(ROOT, "content", "Billing", "BillingCatalogue.asset.json"),
                                              encoding="utf-8"))["_products"]}
need(col("BillingProductsConfig", "productId"), store_ids, "BillingProductsConfig.productId (the store catalogue)")
need([p[1] for c in col("OffersConfig", "conditionsString") for p in pairs(c) if p[0] == "FinishedMission"], story,
     "OffersConfig FinishedMission")
print("\n".join(errors) or "%d sheets, %d rows: ok" % (len(T), sum(len(v) for v in T.values())))
sys.exit(1 if errors else 0)

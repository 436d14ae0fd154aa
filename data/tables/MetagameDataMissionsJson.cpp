/*
 * Expands the table JSON instantiation macro over the list of mission tables.
 */
#include "data/tables/MetagameData.h"
#include "platform/runtime/Json.h"

HALVO_METAGAME_MISSION_TABLES(HALVO_METAGAME_TABLE_JSON_INSTANTIATE)

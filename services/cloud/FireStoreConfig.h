/*
 * Holds the collection and field names that cloud saves are written under and read back from.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Cloud {

// Where cloud saves live in the document store.
struct FireStoreConfig {
    // Saves written under one name are not found under another, so a change here hides existing
    // ones.
    std::string _savesCollectionName = "Saves";
    std::string _saveContentKey = "Content";

    HALVO_FIELDS(FireStoreConfig,
                 HALVO_FIELD(_savesCollectionName, "_savesCollectionName"),
                 HALVO_FIELD(_saveContentKey, "_saveContentKey"))

    const std::string& savesCollectionName() const { return _savesCollectionName; }
    const std::string& saveContentKey() const { return _saveContentKey; }
};

} // namespace Halvo::Cloud

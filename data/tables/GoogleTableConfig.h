#pragma once

#include "data/tables/GoogleTablesUrlConfig.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "services/download/IReloadAsset.h"

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {

template <class T = void> class GoogleTableConfig;

// Base of the table assets that hold the imported rows of one sheet (GoogleTableConfig<>).
template <> class GoogleTableConfig<void> : public Engine::DataAsset {};

// The rows of one sheet of a document, in sheet order.
template <class T> class GoogleTableConfig : public GoogleTableConfig<>, public Halvo::Download::IReloadAsset {
public:
    // Takes the rows of another table asset over the same row type; anything else leaves the rows as they are.
    void Reload(Engine::Object* value) override {
        if (const auto* other = dynamic_cast<const GoogleTableConfig*>(value))
            data = other->data;
    }

    std::vector<T> data;

    HALVO_FIELDS(GoogleTableConfig, HALVO_FIELD(_urlConfig, "_urlConfig"), HALVO_FIELD(_tableId, "_tableId"),
                 HALVO_FIELD(data, "data"))

private:
    Engine::ObjectRef<GoogleTablesUrlConfig> _urlConfig;
    std::string _tableId;
};

} // namespace Metagame::MetagameTablesData

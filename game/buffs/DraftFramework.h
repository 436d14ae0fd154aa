/*
 * Helpers for reading a buff's text parameters and placing its effect, and a profile record that
 * carries a count. ReadParams splits the text into value strings, which ParamFloat and ParamInt
 * turn into numbers, while LoadEffect instantiates a template from a bundle under a parent. Input
 * that is missing or unreadable comes back as an empty optional, zero or null.
 */
#pragma once
// Stand-in for the shared buff framework until it is merged here; goes then.
#include "data/tables/IniParser.h"
#include "data/tables/BuffType.h"
#include "game/buffs/IBuffHelper.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "services/bundles/AssetBundleUtils.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace Game::Buffs::Draft {
inline std::optional<std::vector<std::string>> ReadParams(const std::string& text, std::size_t count) {
    auto pairs = Metagame::MetagameTablesData::IniParser<>::Parse(text);
    // Too few values reject the whole text; extra ones are returned too, so the result can be
    // longer than `count`.
    if (pairs.size() < count)
        return std::nullopt;
    std::vector<std::string> values;
    for (auto& p : pairs)
        values.push_back(p.value);
    return values;
}
inline float ParamFloat(const std::string& v) {
    // stof reads a leading number, so "2.5s" gives 2.5; text without one, or out of range, throws
    // and becomes 0.
    try { return std::stof(v); } catch (...) { return 0.0f; }
}
inline std::int32_t ParamInt(const std::string& v) {
    try { return std::stoi(v); } catch (...) { return 0; }
}
template <class T> const T* FindEffectSettings(IBuffHelper&, Metagame::MetagameTablesData::PlayerHelpers::BuffType) {
    return nullptr;
}
inline Engine::SceneObject* LoadEffect(const std::string& bundleName, const std::string& name, Engine::Transform* parent) {
    Engine::AssetBundle* bundle = bundleName.empty() ? AssetBundles::AssetBundleUtils::GetDefaultAssetBundle()
                                                     : AssetBundles::AssetBundleUtils::GetAssetBundle(bundleName);
    if (!bundle || !parent || !bundle->Contains(name))
        return nullptr;
    auto* proto = bundle->LoadAsset<Engine::Template>(name);
    return proto ? Engine::Object::Instantiate(proto, parent, false) : nullptr;
}
} // namespace Game::Buffs::Draft
#include "game/player/BasePlayerProfileInfo.h"
namespace Game::Buffs {
class SwampBubbleProfileInfo : public Game::Player::BasePlayerProfileInfo {
public:
    explicit SwampBubbleProfileInfo(std::int32_t count) : Count(count) {}
    std::int32_t Count = 0;
};
}

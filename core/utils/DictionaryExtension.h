#pragma once

#include <functional>
#include <utility>

// Get-or-add and get-or-default over std::map, std::unordered_map and the like.
namespace Halvo::Core::DictionaryExtension {

template <class Map, class Key, class Value> void AddIfNot(Map& dictionary, const Key& key, Value&& value) {
    dictionary.try_emplace(key, std::forward<Value>(value));
}

// The stored value; when the key is absent a default-constructed value is stored and returned.
template <class Map, class Key> typename Map::mapped_type& GetOrAdd(Map& dictionary, const Key& key) {
    return dictionary.try_emplace(key).first->second;
}

// The stored value; when the key is absent, constructor(args...) is stored and returned. The constructor runs only
// for an absent key.
template <class Map, class Key, class Constructor, class... Args>
requires std::is_invocable_v<Constructor, Args...>
typename Map::mapped_type& GetOrAdd(Map& dictionary, const Key& key, Constructor&& constructor, Args&&... args) {
    auto found = dictionary.find(key);
    if (found != dictionary.end())
        return found->second;
    return dictionary.emplace(key, std::invoke(std::forward<Constructor>(constructor), std::forward<Args>(args)...))
        .first->second;
}

// A copy of the stored value, or the value type's default; nothing is stored.
template <class Map, class Key> typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key) {
    auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : typename Map::mapped_type{};
}

template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key,
                                       const typename Map::mapped_type& defaultValue) {
    auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : defaultValue;
}

} // namespace Halvo::Core::DictionaryExtension

#pragma once

#include "services/analytics/IAnalyticsEvent.h"

#include <concepts>
#include <string>

namespace Halvo::Analytics {

template <class T>
concept AnalyticsValueType = std::same_as<T, std::string> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, Runtime::Decimal> || std::same_as<T, bool>;

// One reported event: its name and typed parameters. The adapters receive parameters() itself.
class AnalyticsEvent final : public IAnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string eventName)
        : _eventName(std::move(eventName)) {}

    const std::string& eventName() const { return _eventName; }
    const AnalyticsParameters& parameters() const { return _parameters; }

    // The value when the name is present with type T, else T's default ("", 0, false).
    template <AnalyticsValueType T> T GetParam(std::string_view name) const {
        const T* value = Find<T>(name);
        return value ? *value : T{};
    }
    template <AnalyticsValueType T> bool HasParam(std::string_view name) const { return Find<T>(name) != nullptr; }
    // As GetParam; removes the entry only when it has type T.
    template <AnalyticsValueType T> T RemoveParam(std::string_view name) {
        auto found = _parameters.find(name);
        if (found == _parameters.end() || !std::holds_alternative<T>(found->second))
            return T{};
        T value = std::get<T>(std::move(found->second));
        _parameters.erase(found);
        return value;
    }

protected:
    IAnalyticsEvent& Add(std::string_view name, AnalyticsParameterValue value) override;

private:
    template <class T> const T* Find(std::string_view name) const {
        auto found = _parameters.find(name);
        return found == _parameters.end() ? nullptr : std::get_if<T>(&found->second);
    }

    std::string _eventName;
    AnalyticsParameters _parameters;
};

} // namespace Halvo::Analytics

#pragma once

namespace Metagame {

// What a counter hook is told about an event it may count; the kinds derive from it and hooks pick the kinds they
// count.
class BaseCounterInfo {
public:
    virtual ~BaseCounterInfo() = default;

protected:
    BaseCounterInfo() = default;
    BaseCounterInfo(const BaseCounterInfo&) = default;
    BaseCounterInfo& operator=(const BaseCounterInfo&) = default;
};

} // namespace Metagame

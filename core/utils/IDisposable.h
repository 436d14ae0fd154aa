#pragma once

namespace Halvo::Core {

// Something that releases what it holds when told to; Dispose may be called more than once.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Halvo::Core

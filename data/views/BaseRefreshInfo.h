#pragma once

namespace Metagame {

// The base of every view record that a controller pushes to the views through the refresh registry. A view tests
// the record's class and ignores records it does not know.
class BaseRefreshInfo {
public:
    virtual ~BaseRefreshInfo() = default;
};

} // namespace Metagame

/*
 * Holds one process-wide culture in a function-local static; Scope copies it before replacing it
 * and moves the copy back on destruction, so scopes must nest.
 */
#include "platform/runtime/Culture.h"

#include <utility>

namespace Runtime {
namespace {

Culture& CurrentCulture() {
    static Culture culture;
    return culture;
}

} // namespace

const Culture& Culture::Current() {
    return CurrentCulture();
}

void Culture::Set(Culture culture) {
    CurrentCulture() = std::move(culture);
}

Culture::Scope::Scope(Culture culture)
    : _previous(Current()) {
    Set(std::move(culture));
}

Culture::Scope::~Scope() {
    Set(std::move(_previous));
}

} // namespace Runtime

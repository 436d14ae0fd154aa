/*
 * Holds the one shuffle generator, built on the first call and reused afterwards.
 */
#include "core/utils/ListExtension.h"

#include <random>

namespace Halvo::Core::Collections::ListExtension {

Runtime::Random& Random() {
    static Runtime::Random generator(std::random_device{}());
    return generator;
}

} // namespace Halvo::Core::Collections::ListExtension

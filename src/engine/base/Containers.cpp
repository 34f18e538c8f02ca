/*
 * Reports a list index out of range or a missing key by throwing an Error that quotes the
 * offending value.
 */
#include <fmt/core.h>

#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/base/OrderedMap.h"

namespace engine::detail {

void ThrowOutOfRange(std::ptrdiff_t index, size_t count) {
    throw Error(fmt::format("index {} is outside a list of {}", index, count));
}

void ThrowMissingKey(std::string_view key) { throw Error(fmt::format("no entry for the key {}", key)); }

}  // namespace engine::detail

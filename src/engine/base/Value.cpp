/*
 * Turns a type mismatch in `Value::As` into a thrown `Error`.
 */
#include "engine/base/Value.h"

#include "engine/base/Error.h"

namespace engine::detail {

void ThrowWrongValue(const std::type_info& wanted, const std::type_info& held) {
    // For an empty value, `held` is `typeid(void)`.
    throw Error("expected a value of type " + TypeName(wanted) + " but found " + TypeName(held));
}

}  // namespace engine::detail

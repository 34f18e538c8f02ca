#pragma once

#include <functional>

#include "apps/pack/source/Scope.h"

namespace pack {

/// Whether the `if` and `unless` of a definition let it stand.
bool IsWanted(const Yaml& definition, const Scope& scope);

/// Calls `visit` for each copy that the `repeat`, `if` and `unless` of a definition ask for: once when it has none.
/// The scope of a repeated copy defines `$i`, `$n` and `$item`.
void ForEachCopy(const Yaml& definition, const Scope& scope, const std::function<void(const Scope&)>& visit);

/// Whether the key is one that ForEachCopy reads.
bool IsRepetitionKey(std::string_view key);

}  // namespace pack

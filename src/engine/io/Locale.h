#pragma once

#include <string>

namespace engine {

/// The language and region that the user has chosen for the device, such as "pt-BR"; empty when there is none.
std::string SystemLocale();

}  // namespace engine

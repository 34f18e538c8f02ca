/*
 * Derives the locale from the environment: the first variable that is set and not empty wins,
 * LC_ALL before LANG.
 */
#include "engine/io/Locale.h"

#include <cstdlib>

#include "engine/base/Text.h"

namespace engine {

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The form is language_REGION.encoding@variant.
        const std::string_view locale = value;
        // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR".
        return Replace(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    }
    return {};
}

}  // namespace engine

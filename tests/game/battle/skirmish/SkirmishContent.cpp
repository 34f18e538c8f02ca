/*
 * Reads each file below the tests' content folder as text, keyed by its path within that folder,
 * and adds them all in one call.
 */
#include "game/battle/skirmish/SkirmishContent.h"

#include "engine/io/Files.h"
#include "support/Content.h"

namespace game {

void LaySkirmishContent() {
    const std::string folder = BOWSHOT_SOURCE_DIR "/tests/game/battle/skirmish/content/";
    support::ContentFiles files;
    for (const std::string& name : engine::Files::NamesBelow(folder)) {
        files[name] = engine::Files::ReadText(folder + name);
    }
    support::AddContent(files);
}

}  // namespace game

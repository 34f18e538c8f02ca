#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// Content written inside a test. It may use the game's own assets, prefabs and constants, and what the test added
/// earlier. Indentation common to all lines does not matter, and lines are counted from the one with the opening quote.
namespace support {

/// Source texts by their path below content/: `{{"prefabs/door.yaml", "Door: ..."}}`.
using ContentFiles = std::map<std::string, std::string>;

/// Compiles the files and lays their assets over the game's. Throws when anything is wrong with them.
void AddContent(const ContentFiles& files);
/// Lays what the content packer wrote into this folder over the game's content, as `AddContent` does its own.
void AddPackedContent(const std::string& folder);
/// Takes away what `AddContent` and `AddPackedContent` laid over the game's content, so that the next test finds the
/// shipped content.
void RemoveAddedContent();
/// What the compiler says against the files: "prefabs/door.yaml:3: ..." each.
std::vector<std::string> ContentProblems(const ContentFiles& files);

/// A dormant tree from the body of a prefab definition. Start with `class: Widget` for a piece of UI.
engine::Ref<engine::Entity> BuildPrefab(const std::string& yaml);
/// The same, live in the active scene or under `parent`, and named "Test" unless it has a `name`.
engine::Ref<engine::Entity> Build(const std::string& yaml, const engine::Ref<engine::Entity>& parent = nullptr);

}  // namespace support

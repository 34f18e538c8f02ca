#pragma once

#include "game/Prelude.h"

namespace game {

enum class WinName : int;

/// What an editor of tutorial files needs to fill a step's `hierarchyPath`: the names below the chosen window (or the
/// top menu bar), and the path from the layer down to the chosen element. Nothing in the game calls these.
struct GuideElementPath {
    /// The loaded window template or top menu bar.
    Ref<Entity> viewBase;
    Ref<Entity> topMenu;
    /// The names that may be chosen as the element.
    List<std::string> treenode;

    /// `ui`, `go`, `hierarchyPath` and `isTopMain` are the config's own.
    void OnWinChange(WinName ui, bool isTopMain, std::string& go, std::string& hierarchyPath);
    void LoadPrefas(const Ref<Entity>& root, WinName ui, bool isTopMain, std::string& go, std::string& hierarchyPath);
    void GetAllChild(const Ref<Entity>& element);
    void OnGOChange(WinName ui, bool isTopMain, const std::string& go, std::string& hierarchyPath) const;
    void RefreshPath(Ref<Entity> element, WinName ui, bool isTopMain, std::string& hierarchyPath) const;
};

}  // namespace game

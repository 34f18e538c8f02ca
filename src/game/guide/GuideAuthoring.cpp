/*
 * Fills in the path by which a tutorial step finds its element. Choosing a window goes through
 * `OnWinChange` to `LoadPrefas`, which keeps the root, resets the earlier choice and lists the
 * names below it. Choosing a name then calls `OnGOChange`, which finds the element under that kept
 * root and has `RefreshPath` climb from its parent to the window or top menu.
 */
#include "game/guide/GuideAuthoring.h"

#include "game/ui/framework/WinName.h"

namespace game {
namespace {

constexpr std::string_view kTopMenu = "TopMenu";

/// The first of all descendants with that name, depth first, hidden ones included.
Ref<Entity> FirstNamed(const Ref<Entity>& root, std::string_view name) {
    // A child is compared before its own descendants, so where a name occurs more than once the
    // outer one on the same branch wins.
    for (const Ref<Entity>& child : root->Children()) {
        if (child->Name() == name) return child;
        if (const Ref<Entity> found = FirstNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void GuideElementPath::OnWinChange(WinName ui, bool isTopMain, std::string& go, std::string& hierarchyPath) {
    if (isTopMain) return LoadPrefas(Scene::Find(kTopMenu), ui, isTopMain, go, hierarchyPath);
    LoadPrefas(Assets::Find<Entity>("UI/" + ToString(ui)), ui, isTopMain, go, hierarchyPath);
}

void GuideElementPath::LoadPrefas(const Ref<Entity>& root, WinName ui, bool isTopMain, std::string& go,
                                  std::string& hierarchyPath) {
    (isTopMain ? topMenu : viewBase) = root;
    treenode.Clear();
    go.clear();
    // `go` is empty by now, so this call just clears `hierarchyPath`.
    OnGOChange(ui, isTopMain, go, hierarchyPath);
    if (root) GetAllChild(root);
}

void GuideElementPath::GetAllChild(const Ref<Entity>& element) {
    for (const Ref<Entity>& child : element->Children()) {
        // Descendants are added before their parent: an element A with a child B gives B, then A.
        // Repeated names are listed each time.
        if (!child->Children().IsEmpty()) GetAllChild(child);
        Log::Info("Child Name:{}", child->Name());
        treenode.Add(child->Name());
    }
}

void GuideElementPath::OnGOChange(WinName ui, bool isTopMain, const std::string& go, std::string& hierarchyPath) const {
    if (go.empty()) return hierarchyPath.clear();
    const Ref<Entity> root = isTopMain ? topMenu : viewBase;
    const Ref<Entity> element = root ? FirstNamed(root, go) : nullptr;
    // If the element is not found, the path stays the bare name.
    hierarchyPath = go;
    if (element) RefreshPath(element->Parent(), ui, isTopMain, hierarchyPath);
}

void GuideElementPath::RefreshPath(Ref<Entity> element, WinName ui, bool isTopMain, std::string& hierarchyPath) const {
    const std::string window = ToString(ui);
    for (; element; element = element->Parent()) {
        if (isTopMain) {
            hierarchyPath = element->Name() + "/" + hierarchyPath;
            if (element->Name() == kTopMenu) return;
        } else if (element->Name() != window) {
            hierarchyPath = element->Name() + "/" + hierarchyPath;
        } else {
            // Windows are looked up at run time as instances, whose names end in "(Clone)". An
            // element Btn in Panel of the window HudUI grows from "Btn" to "Panel/Btn" and ends as
            // "HudUI(Clone)/Panel/Btn".
            hierarchyPath = element->Name() + "(Clone)/" + hierarchyPath;
            return;
        }
    }
}

}  // namespace game

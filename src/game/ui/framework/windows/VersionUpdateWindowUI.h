#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

/// Asks the player to update the game. It appears before the window manager has started, so it lives on the UI root.
class VersionUpdateWindowUI : public Component {
public:
    Weak<UIBtnBase> cancelBtn, updateBtn;
    Weak<Label> dicText;

    void Describe(Fields& fields) override { FIELDS(cancelBtn, updateBtn, dicText); }

    /// `notice` is a JSON array whose first item maps the names of languages to texts.
    void ShowUpdateWindowUI(std::string_view notice);
    /// The notice in the current language; empty when it has none.
    static std::string GetDicByJson(std::string_view notice);

private:
    void Start() override;
};

/// Shows the game's logo in a scene.
class ChangeLOGOImage : public Component {
public:
    Weak<SpriteRenderer> Logo;

    void Describe(Fields& fields) override { FIELDS(Logo); }
    void SetLOGOImage();

private:
    void Start() override { SetLOGOImage(); }
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

class UIBtnBase;

/// The developer console: four columns of buttons and text fields drawn over whatever is on screen, laid out afresh
/// from the screen's size on every pass. Most buttons share the GM panel's operations. It exists only in a run with
/// the developer tools, and talks only to the configured game server.
class ConsoleUI : public Component {
public:
    /// The open console, or none.
    static inline Weak<ConsoleUI> consoleUI;

    /// Opens the console, or closes the open one and remembers its level ID.
    static void Open();

    // The texts of the fields and the stage-select labels, as they stand.
    std::string id = "请输入关卡id";
    std::string weaponID = "请输入武器id";
    std::string address = "请输入服务器地址";
    std::string magickaID = "魔能id+空格+等级";
    std::string openSelectLevel = "打开选关按钮";
    std::string closeSelectLevel = "关闭选关按钮";
    /// From 0 to 1.
    float vSbarValue = 0;

    /// The sizes of one pass, from the screen's size.
    struct Layout {
        int H = 0;
        int W = 0;
        float c = 0;
        int FieldFontSize() const { return static_cast<int>(2 * c); }
        int ButtonFontSize() const { return static_cast<int>(c); }
    };
    static Layout LayoutFor(int screenWidth, int screenHeight);

    /// The button with the key of that label, or the field with that text at the start; empty when there is none.
    Ref<UIBtnBase> ButtonOf(std::string_view key) const;
    Ref<InputField> FieldOf(std::string_view key) const;

private:
    enum class Kind { Button, Field, TallButton };
    /// One widget: a button with the key of its label, or a field with the member that holds its text.
    struct Row {
        int area = 1;
        Kind kind = Kind::Button;
        std::string key;
        Callback<> operation;
        std::string* text = nullptr;
        /// What follows the label's text, for the buttons that show a state.
        std::function<std::string()> suffix;
        Weak<Widget> widget;
    };

    void Start() override;
    void LateUpdate() override;
    void AddRows();
    void AddButton(int area, std::string key, Callback<> operation, std::function<std::string()> suffix = {});
    void AddField(int area, std::string* text, Kind kind = Kind::Field);
    void Build();
    void Draw();
    std::string LabelOf(const Row& row) const;
    /// Takes what was typed into the members.
    void KeepFields();

    // Operations of the console's own
    void GrantWeapon();
    void SetServerAddress();
    void EnterLevel();
    void GrantMagicka();

    List<Row> rows;
    Weak<CanvasScaler> canvasScaler;
    Weak<Widget> root;
    Weak<Slider> scrollbar;
};

}  // namespace game

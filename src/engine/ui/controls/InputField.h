#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/ui/controls/Control.h"

namespace engine {

class Label;

/// One line of text that the player edits after a click, until Return, Escape or a press elsewhere.
class InputField : public Control {
public:
    /// Shows the text. It slides sideways to keep the caret in view, so it belongs under a mask.
    Weak<Label> textLabel;
    Weak<Entity> placeholder;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    Chain<const std::string&> onValueChanged;
    Chain<const std::string&> onEndEdit;

    InputField() { feedback = Feedback::Own; }

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    /// Cuts the text to the limit.
    void SetText(const std::string& text);
    void SetTextQuietly(const std::string& text);

    bool IsEditing() const;
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const Ref<PointerEvent>& event) override;

protected:
    virtual bool ShowsPlaceholder() const { return text_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsPressedElsewhere() const;
    void Apply(Key key);
    void Insert(const std::string& typed);
    void Erase(int index);
    void MoveCaret(int index);
    void Show();
    void ShowCaret();

    std::string text_;
    /// In characters.
    int caretIndex_ = 0;
    Weak<Widget> caret_;
    double caretMovedAt_ = 0;
    float slide_ = 0;
};

}  // namespace engine

/*
 * Edits one line of text in place. A click leads to BeginEdit, which hangs a caret under the label
 * and marks the player as typing; from then on Update feeds each frame's keystrokes to the text
 * and places the caret. Return, Escape, a press elsewhere, a disabled or unusable field all lead
 * to EndEdit. Typed changes go through SetText, which cuts the text, clamps the caret, refreshes
 * the label and tells the listeners.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

// Shared by all fields, so at most one is edited at a time; BeginEdit ends the edit of the
// previous one.
Weak<InputField> edited;

}  // namespace

REGISTER_CLASS(InputField);

void InputField::Describe(Fields& fields) {
    FIELDS(text_, characterLimit, textLabel, placeholder);
    Control::Describe(fields);
}

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextQuietly(text);
    if (text_ != before) onValueChanged(std::string(text_));
}

void InputField::SetTextQuietly(const std::string& text) {
    text_ = characterLimit > 0 ? Substring(text, 0, characterLimit) : text;
    // The new text may be shorter, so the caret is clamped again; this also restarts its blinking.
    MoveCaret(caretIndex_);
    Show();
}

bool InputField::IsEditing() const { return edited == this; }

void InputField::BeginEdit() {
    if (IsEditing() || !IsUsable()) return;
    if (edited) edited->EndEdit();
    edited = this;
    Input::SetTyping(true);

    caret_ = Entity::Create<Widget>("Caret", textLabel->entity);
    const Ref<Image> stroke = caret_->AddComponent<Image>();
    stroke->color = textLabel->color;
    stroke->raycastTarget = false;
    MoveCaret(CharacterCount(text_));
    Show();
}

void InputField::EndEdit() {
    if (!IsEditing()) return;
    // Cleared before the listeners run, so one that calls EndEdit again returns at once.
    edited = nullptr;
    Input::SetTyping(false);
    if (caret_) caret_->Destroy();
    if (textLabel) {
        const Ref<Widget> line = textLabel->GetWidget();
        // Takes back the sideways slide: a line that was slid 30 to the left moves 30 to the
        // right, and slide_ is 0 for the next edit.
        line->SetAnchoredX(line->AnchoredPosition().x + std::exchange(slide_, 0));
    }
    Show();
    onEndEdit(std::string(text_));
}

void InputField::OnPointerClick(const Ref<PointerEvent>& event) {
    if (!IsEditing()) return BeginEdit();
    const int byte = textLabel->ByteIndexAt(textLabel->GetWidget()->ScreenToLocal(event->position));
    // The label answers in bytes but the caret counts characters: byte 3 in "née" follows the
    // two-byte é, so the caret gets index 2.
    MoveCaret(CharacterCount(text_.substr(0, byte)));
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::Update() {
    if (!IsEditing()) return;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (const Key* key = std::get_if<Key>(&keystroke)) {
            Apply(*key);
        } else {
            Insert(std::get<std::string>(keystroke));
        }
        // The keystroke may have ended the edit; the rest of the frame's keystrokes must not
        // change the text any more.
        if (!IsEditing()) return;
    }
    if (!IsUsable() || IsPressedElsewhere()) return EndEdit();
    ShowCaret();
}

bool InputField::IsPressedElsewhere() const {
    return std::ranges::any_of(Input::Pointers(), &Pointer::wentDown) && !IsPressed();
}

void InputField::Apply(Key key) {
    switch (key) {
        case Key::Return:
        case Key::Escape: return EndEdit();
        // At the start of the text this passes -1, which Erase ignores.
        case Key::Backspace: return Erase(caretIndex_ - 1);
        case Key::Delete: return Erase(caretIndex_);
        case Key::Left: return MoveCaret(caretIndex_ - 1);
        case Key::Right: return MoveCaret(caretIndex_ + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CharacterCount(text_));
        default: break;
    }
    if (!Input::KeyHeld(Key::Control)) return;
    if (key == Key::C) Clipboard::SetText(text_);
    if (key == Key::V) Insert(Clipboard::GetText());
}

void InputField::Insert(const std::string& typed) {
    std::u32string characters = DecodeUtf8(text_);
    std::u32string added = DecodeUtf8(typed);
    // Drops control characters such as line breaks and tabs, which pasted text may bring along.
    std::erase_if(added, [](char32_t character) { return character < U' '; });
    // With a limit of 10 and 8 characters present, 2 of the new ones fit; a full text takes none.
    if (characterLimit > 0) added = added.substr(0, Max(0, characterLimit - std::ssize(characters)));
    characters.insert(caretIndex_, added);
    // Moved before SetText, whose clamp and listeners then already work with the new caret.
    caretIndex_ += static_cast<int>(added.size());
    SetText(EncodeUtf8(characters));
}

void InputField::Erase(int index) {
    std::u32string characters = DecodeUtf8(text_);
    if (index < 0 || index >= std::ssize(characters)) return;
    caretIndex_ = index;
    SetText(EncodeUtf8(characters.erase(index, 1)));
}

void InputField::MoveCaret(int index) {
    caretIndex_ = Clamp(index, 0, CharacterCount(text_));
    caretMovedAt_ = Time::UnscaledNow();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(ShowsPlaceholder());
    if (!textLabel) return;
    // What the player types is never markup.
    textLabel->SetRichText(false);
    textLabel->SetText(text_);
}

void InputField::ShowCaret() {
    const Ref<Widget> line = textLabel->GetWidget();
    const Rect place = textLabel->CaretRect(static_cast<int>(Substring(text_, 0, caretIndex_).size()));
    caret_->SetSize({kCaretWidth, place.height});
    caret_->SetLocalPosition(Vec3(place.Center(), 0));
    // Shown in the first half of each second since the caret last moved: visible at 0.3 s, hidden
    // at 0.7 s.
    caret_->SetActive(std::fmod(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);

    // How far the caret would stick out on the right. With the caret at 205 and an edge at 200,
    // the slide is 8; if it was 5 before, the next line moves the text by 5 - 8 = -3.
    const float slide = Max(0, place.x + kCaretWidth - line->LocalRect().Max().x);
    line->SetAnchoredX(line->AnchoredPosition().x + std::exchange(slide_, slide) - slide);
}

}  // namespace engine

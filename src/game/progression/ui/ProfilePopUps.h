#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class TemplatePool;
struct PortraitData;

/// A field whose hint goes while the player types into it, and comes back when the field is left.
class CustomInputFiled : public InputField {
protected:
    bool ShowsPlaceholder() const override { return GetText().empty() && !IsEditing(); }
};

/// Renames the player. A name is measured as its ASCII form, in which each other character counts twice, and must
/// measure 1 to 15.
class ChangeNamePopUI : public UIViewBase {
public:
    static constexpr int kMaxNameLength = 15;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { Close(); }

    static int StrLength(std::string_view inputString);
    static std::string ReplaceCharToEmpty(std::string_view str);
    /// Without asterisks, and cut to the longest beginning that measures at most 15.
    static std::string SetName(std::string_view inputString);

    void ChangeName();
    void OnValueChanged(const std::string& inputString);
    void OnEndEdit(const std::string& text);
    void OnInputValueChanged(const std::string& text);
    void onKeybordShowChange(bool shown);
    void OnGameApplicationFocus(bool focus);

private:
    void ClearInput();
    void OnClickAndroidInput();
    void Close();
    std::string NameText() const;

    Weak<CustomInputFiled> inputlabel;
    Weak<UIBtnBase> confimbtn, cancelbtn, cancelbtn_2;
    Weak<Entity> defaultInputText;
    Weak<Label> currentInputText;
    Weak<InputField> InputCDKey;
    Weak<Widget> Content1;
};

/// One portrait of the head pop-up.
class HeadItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(select, equiped, selected, headImage); }
    void Refresh(const Ref<PortraitData>& data, Callback<std::string> onPick);
    void OnSelect(const std::string& select);

private:
    void OnCreate() override;

    Weak<UIBtnBase> select;
    Weak<Entity> equiped, selected;
    Weak<Image> headImage;
    Callback<std::string> callback;
    Ref<PortraitData> headdata;
};

/// Lists the portraits that the player owns; the one tapped is worn once confirmed.
class ChangeHeadImagePopUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Close(); }

    void OnSelectImage(const std::string& select_name);
    void Equip();

private:
    void Close();

    Weak<UIBtnBase> confimbtn, cancelbtn;
    Weak<Entity> HeadParent, HeadItem;
    Ref<TemplatePool> contentPool;
    List<Ref<game::HeadItem>> items;
    std::string currentName;
};

}  // namespace game

#pragma once

#include "engine/base/TextKey.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

/// Shows the text of a key and follows every change of language. Without a key it leaves the text alone.
class LocalizedText : public Component {
public:
    TextKey Key;

    void Describe(Fields& fields) override { FIELDS(Key); }
    void SetKey(std::string key);

protected:
    virtual void Show(std::string text) = 0;

private:
    void OnCreate() override;
    void OnLanguageChanged();

    bool followsLanguage = false;
};

/// For the `Label` on the same widget. Every label of the kit has one.
class LocalizedLabel : public LocalizedText {
public:
    bool isUpper = false;

    void Describe(Fields& fields) override;
    std::string IsToUpper(std::string text) const;

private:
    void Show(std::string text) override;
};

/// For the `WorldText` on the same entity.
class TextMeshLabel : public LocalizedText {
private:
    void Show(std::string text) override;
};

}  // namespace game

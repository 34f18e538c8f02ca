#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/skills/affix/core/Affix.h"
#include "game/skills/affix/core/Properties.h"

/// A context, an affix and an effect that record what happens to them.
namespace game::AffixSystem::Core::testkit {

class Target : public AffixContextBase {
public:
    // Tests clear this to make the context refuse.
    bool valid = true;
    Ref<PropertyContainer> stats = New<PropertyContainer>();
    std::vector<std::string> log;

    bool IsValid() const override { return valid; }
};

class Recorder : public AffixBase<Target> {
public:
    std::vector<std::string> hooks;

    Recorder() : AffixBase("recorder", "Recorder") {}
    // An empty string fills the base's third argument, so that the tier can be passed as the
    // fourth.
    Recorder(std::string id, std::string name = "", int32_t tier = 1)
        : AffixBase(std::move(id), std::move(name), "", tier) {}

protected:
    void OnActivate() override { hooks.push_back("activate"); }
    void OnDeactivate() override { hooks.push_back("deactivate"); }
    void OnReset() override { hooks.push_back("reset"); }
    void BeforeExecute(const Ref<Target>&) override { hooks.push_back("before"); }
    void AfterExecute(const Ref<Target>&) override { hooks.push_back("after"); }
};

/// Writes its name into the target's log when applied and "-name" when removed.
class Note : public AffixEffectBase<Target> {
public:
    // The name serves as the effect's id, which is what DoApply and DoRemove write.
    explicit Note(std::string name, int32_t priority = 0) : AffixEffectBase(name, priority) {}

protected:
    void DoApply(const Ref<Target>& target) override { target->log.push_back(effectId_); }
    // A removal may come with no target; then nothing is logged.
    void DoRemove(const Ref<Target>& target) override {
        if (target) target->log.push_back("-" + effectId_);
    }
};

inline Ref<Recorder> MakeAffix(const std::string& id, std::vector<std::string> tags = {}) {
    const Ref<Recorder> affix = New<Recorder>(id);
    for (const std::string& tag : tags) affix->AddTag(tag);
    return affix;
}

}  // namespace game::AffixSystem::Core::testkit

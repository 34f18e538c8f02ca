#pragma once

#include "game/core/util/Parsing.h"
#include "game/guide/GuideTypes.h"

namespace game {

class GuideNode;
class GuideTrigger;

/// Makes the steps and conditions of tutorial files, of the class that each entry's kind names.
class GuideInfoCreator {
public:
    static GuideInfoCreator& Instance();

    /// Empty for a kind that has no step.
    Ref<GuideNode> GuideNodeCreate(const Json& data) const;
    /// Empty for a kind that has no condition.
    Ref<GuideTrigger> GuideTriggerCreator(const Json& data) const;
};

/// The readings of an entry's own keys, which forgive what they cannot read.
namespace GuideRead {

/// A number or the digits of a string; anything else is 0.
int Int(const Json* value);
/// Only the word "true", in any case; a number is never true.
bool Bool(const Json* value);
std::string Text(const Json* value);
template <NamedEnum E>
E Enum(const Json* value) {
    return value ? Util::ToEnum<E>(value->ToText()) : E{};
}

}  // namespace GuideRead

}  // namespace game

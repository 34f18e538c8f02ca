#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "apps/pack/source/Place.h"
#include "engine/base/Classes.h"
#include "engine/base/Fields.h"

namespace pack {

/// One object of each class, on which its fields are tried out.
class Samples {
public:
    struct Sample {
        engine::Ref<engine::Object> object;
        engine::Fields fields;
    };

    /// Null when `Base` has no subclass of that name.
    template <class Base>
    const Sample* Find(const std::string& className) {
        auto [known, added] = samples_.try_emplace({typeid(Base), className});
        Sample& sample = known->second;
        if (added) sample.object = engine::Classes::Create<Base>(className);
        if (added && sample.object) sample.object->Describe(sample.fields);
        return sample.object ? &sample : nullptr;
    }

    /// `what` says in the error what sort of class was wanted.
    template <class Base>
    const Sample& Get(const std::string& className, const std::string& what, Place place) {
        const Sample* sample = Find<Base>(className);
        if (!sample) throw ContentError(place, "unknown " + what + " \"" + className + "\"");
        return *sample;
    }

private:
    std::map<std::pair<std::type_index, std::string>, Sample> samples_;
};

}  // namespace pack

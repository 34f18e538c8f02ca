#pragma once

#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace engine {

/// Shared content that is loaded by path (see Assets.h). Its kind is its registered class name. A reflected `Ref` to an
/// asset is written in content as the path.
class Asset : public Object {
public:
    static constexpr Referenced kReferenced = Referenced::Asset;

    /// Empty for an asset made at run time.
    std::string path;

    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    /// Takes the packed bytes. A kind with a format of its own overrides this and returns true; otherwise the bytes are
    /// read as JSON into the described fields.
    virtual bool ReadBytes(std::string_view bytes) { return false; }
    /// After the bytes or fields are in: the place to check them and derive what is needed.
    virtual void OnLoaded() {}
};

}  // namespace engine

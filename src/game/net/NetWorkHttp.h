#pragma once

#include "game/Prelude.h"

namespace game {

using HttpArgs = OrderedMap<std::string, Json>;

/// Requests to the game server.
// TODO(net): the whole client.
namespace NetWorkHttp {

using Headers = OrderedMap<std::string, std::string>;
using Reply = Completion<std::string>;

inline Headers GetServerHeader() { return {}; }
inline std::string CombineGetUrl(const std::string& url, const HttpArgs& args) { return url; }
inline void Get(const std::string& url, Reply success, Reply failure, int timeout, const Headers& headers) {}
inline void Post(const std::string& url, const HttpArgs& args, Reply success, Reply failure, int timeout,
                 const Headers& headers) {}

}  // namespace NetWorkHttp

}  // namespace game

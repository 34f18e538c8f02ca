#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

/// A request's arguments, in the order they are sent.
using HttpArgs = OrderedMap<std::string, Json>;

/// The HTTP client. Every call returns at once and answers on a later frame; nothing is retried or parsed here.
/// ServerApi.h adds the game server's conventions.
namespace NetWorkHttp {

using Headers = OrderedMap<std::string, std::string>;
/// Gets the body, or what went wrong. May be empty.
using Reply = Completion<std::string>;

/// The bearer token of this moment.
Headers GetServerHeader();
/// Escapes names and values. A flag reads "True" here, but "true" in a form.
std::string CombineGetUrl(const std::string& url, const HttpArgs& args);

/// `timeout` is in seconds, and 0 for none. An error status is a failure.
void Get(const std::string& url, Reply success, Reply failure, int timeout, const Headers& headers = {});
void Post(const std::string& url, const HttpArgs& args, Reply success, Reply failure, int timeout,
          const Headers& headers = {});

/// Fetches a picture, or takes it from the cache. The callback does not run when there is none.
void DownloadPic(const std::string& url, const Headers& headers, Completion<Ref<Sprite>> callback);
void LoadLocalPic(const std::string& path, Completion<Ref<Sprite>> callback);

/// In the player's browser.
void OpenWeb(const std::string& url);

/// The answer to an upload.
struct ReturnValueArray {
    int result = 0;
    int msgCode = 0;
    List<Json> data;

    bool GetState() const { return result != 0; }
    void Describe(Fields& fields) { FIELDS(result, msgCode, data); }
};

/// Posts the files that exist, behind the loading screen unless `inBackground`. The callback runs only on an answer.
void UploadFile(const std::string& url, const List<std::string>& paths, const HttpArgs& args, const Headers& headers,
                Completion<ReturnValueArray> callback, bool inBackground);

}  // namespace NetWorkHttp
}  // namespace game

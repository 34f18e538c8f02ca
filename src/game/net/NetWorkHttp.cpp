/*
 * Builds GET, form and file requests and passes them all to one sender, which saves pending data,
 * applies timeout and headers, and hands on the body or the error text. Pictures take a longer
 * path: a disk cache named after the URL is tried first, and a download is decoded, written there
 * as PNG and then handed over.
 */
#include "game/net/NetWorkHttp.h"

#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "game/app/LoginState.h"
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/data/store/DataMgr.h"

namespace game::NetWorkHttp {
namespace {

// Queries and forms carry tokens and codes, so the log never sees them.
void Send(const Ref<HttpRequest>& request, Reply success, Reply failure, int timeout, const Headers& headers) {
    // The server keeps what it is told, so what the game saved before it asked is in the save first.
    DataMgr::Instance().CommitFrame();
    request->timeoutSeconds = static_cast<float>(timeout);
    for (const auto& [name, value] : headers) request->SetHeader(name, value);
    request->Send([success, failure](const Ref<HttpRequest>& done) {
        if (done->Succeeded()) return success(done->Body());
        // The log gets the URL up to its question mark, so `a/b?c=1` appears as `a/b`. Without
        // one, find gives npos and the whole URL stays.
        GameDebug::Log("{} failed: {}", done->Url().substr(0, done->Url().find('?')), done->ErrorText());
        failure(done->ErrorText());
    });
}

void AddFields(HttpForm& form, const HttpArgs& args) {
    for (const auto& [name, value] : args) form.AddField(name, value.ToText());
}

/// FNV-1a, because the name must be the same in every run.
std::string CacheFileOf(const std::string& url) {
    // Unsigned arithmetic wraps at 32 bits, which the hash relies on. The signed cast below means
    // that a name may start with a minus; changing either step would give cached pictures new
    // names and leave the old files unused.
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : url) hash = (hash ^ byte) * 16777619u;
    return Paths::Data(fmt::format("ImageCache/{}", static_cast<int32_t>(hash)));
}

// Turns a decoding error into null, so callers test the pointer and need no handler of their own.
Ref<Sprite> DecodePicture(const std::string& bytes, const std::string& source) {
    try {
        return New<Sprite>(New<Texture>(Bitmap::Decode(bytes)));
    } catch (const Error&) {
        GameDebug::Log("Get: {}图片为null", source);
        return nullptr;
    }
}

}  // namespace

Headers GetServerHeader() { return {{"Authorization", "Bearer " + LoginState::Instance().ServerToken}}; }

std::string CombineGetUrl(const std::string& url, const HttpArgs& args) {
    List<std::string> pairs;
    for (const auto& [name, value] : args)
        pairs.Add(Url::Escape(name) + "=" + Url::Escape(value.IsBool() ? ToText(value.AsBool()) : value.ToText()));
    // No arguments leave the URL without a question mark; a=1 and b=2 append `?a=1&b=2`.
    return pairs.IsEmpty() ? url : url + "?" + Join(pairs, "&");
}

void Get(const std::string& url, Reply success, Reply failure, int timeout, const Headers& headers) {
    Send(New<HttpRequest>(url), std::move(success), std::move(failure), timeout, headers);
}

void Post(const std::string& url, const HttpArgs& args, Reply success, Reply failure, int timeout,
          const Headers& headers) {
    HttpForm form;
    AddFields(form, args);
    Send(New<HttpRequest>(url, std::move(form)), std::move(success), std::move(failure), timeout, headers);
}

// The cache is looked up by URL alone; the headers matter only when the picture has to be fetched.
void DownloadPic(const std::string& url, const Headers& headers, Completion<Ref<Sprite>> callback) {
    const std::string cacheFile = CacheFileOf(url);
    if (Files::Exists(cacheFile)) return LoadLocalPic(cacheFile, std::move(callback));
    const auto store = [=](const std::string& bytes) {
        const Ref<Sprite> picture = DecodePicture(bytes, url);
        // Nothing is cached for an answer that is not a picture, so the next call for this URL
        // fetches it again.
        if (!picture) return;
        Files::Write(cacheFile, picture->texture->Pixels().EncodePng());
        callback(picture);
    };
    Get(url, store, {}, 0, headers);
}

void LoadLocalPic(const std::string& path, Completion<Ref<Sprite>> callback) {
    // Waiting a frame keeps the callback from running inside the caller, also when DownloadPic
    // finds the picture in the cache.
    Delay::Frames(1, [=] {
        if (const Ref<Sprite> picture = DecodePicture(Files::Exists(path) ? Files::Read(path) : "", path))
            callback(picture);
    });
}

void UploadFile(const std::string& url, const List<std::string>& paths, const HttpArgs& args, const Headers& headers,
                Completion<ReturnValueArray> callback, bool inBackground) {
    if (!inBackground) Prompts().ShowLoading(true);
    HttpForm form;
    for (const std::string& path : paths.Where([](const std::string& each) { return Files::Exists(each); })) {
        // `a/b/c.png` gives `c.png`. In a path without a slash, npos + 1 wraps to 0 and the whole
        // path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        form.AddFile(name, Files::Read(path), name);
    }
    AddFields(form, args);
    // Serves as both the success and the failure reply, so the loading screen closes either way.
    // Error text that is no JSON object ends in the log, without the callback.
    const auto finish = [=](const std::string& body) {
        if (!inBackground) Prompts().ShowLoading(false);
        const Json answer = Json::TryParse(body);
        if (!answer.IsObject()) return GameDebug::Log("上传文件失败");
        callback(FromJson<ReturnValueArray>(answer));
    };
    Send(New<HttpRequest>(url, std::move(form)), finish, finish, 0, headers);
}

void OpenWeb(const std::string& url) { Display::OpenUrl(url.find("://") == std::string::npos ? "http://" + url : url); }

}  // namespace game::NetWorkHttp

/*
 * Wraps file access so that an Error becomes a log line, and packs objects as JSON under their
 * class name. The object functions catch nothing, so their errors reach the caller.
 */
#include "game/core/util/Storing.h"

#include "engine/io/Files.h"
#include "game/core/GameDebug.h"

namespace game::Util {

void WriteFile(const std::string& file, std::string_view data) {
    try {
        Files::Write(file, data);
    } catch (const Error& error) {
        GameDebug::Log("写入文件异常：{}", error.what());
    }
}

std::optional<std::string> ReadFie(const std::string& file) {
    try {
        if (Files::Exists(file)) return Files::ReadText(file);
        GameDebug::Log("文件不存在：{}", file);
    } catch (const Error& error) {
        GameDebug::Log("读取文件异常：{}", error.what());
    }
    return std::nullopt;
}

// The class name is the single outer key, with the fields beneath it. FillFromBuffer looks up the
// name of the object that it fills, so renaming a class cuts it off from buffers already stored.
std::string ToBuffer(const Ref<Object>& object) {
    return object ? Json::Object({{Classes::NameOf(*object), ToJson(*object)}}).Dump() : "";
}

void FillFromBuffer(Object& object, std::string_view buffer) {
    JsonReader().ReadFields(Fields::Of(object), Json::Parse(buffer, "An object's buffer")[Classes::NameOf(object)]);
}

}  // namespace game::Util

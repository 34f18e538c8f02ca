/*
 * Converts text and bytes and passes file work on to the engine's `Files`, with paths unchanged.
 * Most failures are left to travel up as the engine throws them; appending instead logs an `Error`
 * and answers with false. Nothing is kept between calls.
 */
#include "game/core/util/GameUtil.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "game/core/GameDebug.h"

namespace game::GameUtil {

std::string GetStr(std::string_view text, char separator, int count) {
    const List<std::string> parts = Split(text, separator);
    List<std::string> tail;
    // With "a/b/c" and a count of 2, the loop starts at part 1 and gives "b/c". `count` must not
    // exceed the number of parts, or the index starts below zero.
    for (int i = parts.Count() - count; i < parts.Count(); ++i) tail.Add(parts[i]);
    return Join(tail, std::string(1, separator));
}

std::string ToBytes(std::string_view text) {
    std::string bytes;
    // Works by decoded character, so one that takes several bytes in UTF-8 still yields a single
    // "?".
    for (char32_t character : DecodeUtf8(text)) bytes += character < 128 ? static_cast<char>(character) : '?';
    return bytes;
}

std::string ToStr(std::string_view bytes) { return Hex::Upper(bytes, "-"); }

bool ExistsFile(const std::string& path) { return Files::Exists(path); }

bool ExistsDic(const std::string& folder) { return Files::FolderExists(folder); }

void CreateDic(const std::string& folder) { Files::CreateFolder(folder); }

void DeleteFile(const std::string& path) { Files::Remove(path); }

int64_t GetFileLength(const std::string& file) { return Files::Size(file); }

bool WriteFile(const std::string& file, std::string_view bytes) {
    try {
        Files::Append(file, bytes);
        return true;
    } catch (const Error& error) {
        GameDebug::Log("写入数据异常：{}", error.what());
        return false;
    }
}

std::string ReadFileString(const std::string& file) { return Files::ReadText(file); }

std::string ReadFileBytes(const std::string& file) { return Files::Read(file); }

List<std::string> ReadFileStrings(const std::string& file) {
    // The "\r\n" pairs go first; otherwise each would turn into two line ends and add an empty
    // line.
    List<std::string> lines = Split(Replace(Replace(ReadFileString(file), "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line end leaves an empty last part, which is no line. Only that one is dropped, so
    // "a\n\n" still gives "a" and an empty line.
    if (lines.Last().empty()) lines.pop_back();
    return lines;
}

std::string GetFileMD5(const std::string& file) { return Hex::Upper(Crypto::DigestFile(Crypto::Hash::Md5, file)); }

}  // namespace game::GameUtil

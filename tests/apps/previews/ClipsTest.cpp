/*
 * Checks that KeepClipsOf deletes only clips that an earlier call recorded in the folder's .clips
 * list and whose skill is no longer given. The calls build on each other, so their order matters.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "apps/previews/Clips.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace previews {
namespace {

using engine::Files::Exists;
using engine::Files::Write;

TEST(PreviewClips, OnlyTheClipsOfSkillsThatAreGoneGo) {
    const std::string folder = engine::Paths::Data("clips");
    const auto at = [&](const std::string& name) { return folder + "/" + name; };
    Write(at("7.mp4"), "seven");
    Write(at("8.mp4"), "eight");
    Write(at("notes.txt"), "mine");
    Write(at("9.mp4"), "not filmed here");
    // The result is the bytes of the kept clips: "seven" and "eight" make 5 + 5 = 10. The other
    // two files are not counted.
    EXPECT_EQ(KeepClipsOf(folder, {7, 8}), 10);

    // The next filming finds skill 8 gone.
    Write(at("7.mp4"), "seven again");
    EXPECT_EQ(KeepClipsOf(folder, {7}), 11);
    EXPECT_TRUE(Exists(at("7.mp4")));
    EXPECT_FALSE(Exists(at("8.mp4")));
    EXPECT_TRUE(Exists(at("notes.txt")));
    EXPECT_TRUE(Exists(at("9.mp4")));

    // A list that names what lies outside the folder, or a folder, reaches nothing.
    Write(engine::Paths::Data("outside.mp4"), "outside");
    std::filesystem::create_directory(at("kept"));
    // Replaces the recorded list, so 7.mp4 is no longer on it and survives even though no skill is
    // kept below.
    Write(at(".clips"), "../outside.mp4\nkept\n/etc/hostname\n");
    KeepClipsOf(folder, {});
    EXPECT_TRUE(Exists(engine::Paths::Data("outside.mp4")));
    EXPECT_TRUE(std::filesystem::is_directory(at("kept")));
    EXPECT_TRUE(Exists(at("7.mp4"))) << "not in the list it was given";
}

}  // namespace
}  // namespace previews

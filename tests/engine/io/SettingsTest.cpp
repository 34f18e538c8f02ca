/*
 * Writes JSON files and checks how Settings lays them over one another and how Preferences lasts
 * on disk. The install folder is moved into the data folder, so that the test's own settings.json
 * is the base. An overlay is checked as a whole before any of it counts, and later errors name the
 * file that set the value. Preferences are tested by killing a process and by damaging their file.
 */
#include <csignal>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(Settings, OverlaysChangeOnlyWhatTheyName) {
    Paths::SetInstall(Paths::Data("install"));
    Files::Write(Paths::Install("settings.json"), R"({"server": {"host": "shipped", "port": 1, "secure": true}})");
    Files::Write(Paths::Data("mine.json"), R"({"server": {"port": 2}})");

    Settings::Overlay(Paths::Data("mine.json"));
    Settings::Set("server.retry.seconds", 0.5f);

    EXPECT_EQ(Settings::GetString("server.host"), "shipped");
    EXPECT_EQ(Settings::GetInt("server.port"), 2);
    EXPECT_TRUE(Settings::GetBool("server.secure"));
    EXPECT_EQ(Settings::GetFloat("server.retry.seconds"), 0.5f);
    EXPECT_FALSE(Settings::Has("server.host.name"));
    EXPECT_THROWS(Settings::GetInt("server.host"), "server.host must be a whole number");
    EXPECT_THROWS(Settings::GetString("server.user"), "server.user is missing");
}

TEST(Settings, ABadFileIsNamed) {
    // The file does not exist yet; the loop then tries broken JSON, and valid JSON whose root is a
    // list instead of an object.
    EXPECT_THROWS(Settings::Overlay(Paths::Data("bad.json")), "bad.json");
    for (const char* text : {"{\"cut\": ", "[]"}) {
        Files::Write(Paths::Data("bad.json"), text);
        EXPECT_THROWS(Settings::Overlay(Paths::Data("bad.json")), "bad.json") << text;
    }
}

TEST(Settings, AComplaintNamesTheFileThatSetTheValue) {
    Paths::SetInstall(Paths::Data("install"));
    const std::string shipped = Paths::Install("settings.json");
    Files::Write(shipped, R"({"server": {"host": "shipped", "port": 1}, "database": {"passPhrase": "x"}})");
    const std::string mine = Paths::Data("mine.json");

    // Both names exist in the shipped file, but server is a group there and a text here. The
    // passPhrase, fine by itself, must be dropped with it.
    Files::Write(mine, R"({"server": "somewhere", "database": {"passPhrase": "y"}})");
    EXPECT_THROWS(Settings::Overlay(mine), mine + ": the setting server must be a group of settings");
    EXPECT_EQ(Settings::GetString("database.passPhrase"), "x") << "a refused file changes nothing";
    Files::Write(mine, R"({"database": {"passPhrase": {"text": "y"}}})");
    EXPECT_THROWS(Settings::Overlay(mine), mine + ": the setting database.passPhrase must be a single value");

    Files::Write(mine, R"({"server": {"port": 2, "hots": "mine"}})");
    EXPECT_THROWS(Settings::Overlay(mine),
                  mine + ": there is no setting server.hots; the settings that there are lie in " + shipped);
    EXPECT_EQ(Settings::GetInt("server.port"), 1) << "a refused file changes nothing";
    Files::Write(mine, R"({"databse": {"passPhrase": "y"}})");
    // Only the first unknown name is given, since the whole group is unknown.
    EXPECT_THROWS(Settings::Overlay(mine), mine + ": there is no setting databse;");

    // When the file is laid over, not at some later moment of the run that reads it.
    for (const char* text : {R"({"server": {"port": "two"}})", R"({"server": {"port": 1.5}})"}) {
        Files::Write(mine, text);
        EXPECT_THROWS(Settings::Overlay(mine),
                      mine + ": the setting server.port must be a whole number, as in " + shipped);
    }
    Files::Write(mine, R"({"server": {"host": true}})");
    EXPECT_THROWS(Settings::Overlay(mine), mine + ": the setting server.host must be a text");
    Files::Write(mine, R"({"server": {"port": 2}})");
    Settings::Overlay(mine);
    EXPECT_EQ(Settings::GetInt("server.port"), 2);
    // The file laid over set only the port, so the host is still blamed on the shipped one.
    EXPECT_THROWS(Settings::GetInt("server.host"), shipped + ": the setting server.host must be a whole number");
    EXPECT_THROWS(Settings::GetString("server.user"), shipped + ": the setting server.user is missing");
}

TEST(Preferences, SurviveAKillWithTheirKinds) {
    const auto writeAndDie = [] {
        Preferences::SetString("token", "弓\n\"7\"");
        Preferences::SetInt("count", -7);
        Preferences::SetFloat("discount", 2);
        Preferences::SetInt("gone", 1);
        Preferences::Remove("gone");
        // SIGKILL cannot be caught and runs no destructors or exit handlers, so only what the
        // calls above have already written can survive.
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Preferences::GetString("token"), "弓\n\"7\"");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("discount"), 2);
    // The value 2 was stored as a float and stays one, so asking for an int gives the default.
    EXPECT_EQ(Preferences::GetInt("discount", -1), -1);
    EXPECT_FALSE(Preferences::Has("gone"));

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Paths::Data("preferences.json")).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(Preferences, ADamagedFileIsKept) {
    Files::Write(Paths::Data("preferences.json"), "{\"count\": 3, ");
    Preferences::SetInt("other", 1);
    // Its entry was complete, yet nothing is salvaged from a file that does not parse; the old
    // text is kept in the .damaged file.
    EXPECT_FALSE(Preferences::Has("count"));
    EXPECT_EQ(Files::Read(Paths::Data("preferences.json.damaged")), "{\"count\": 3, ");
}

}  // namespace
}  // namespace engine

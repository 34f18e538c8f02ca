/*
 * Checks the small storage helpers beneath the profile: typed values and lists kept as text,
 * digests and ciphers, plain files, and objects turned into buffers and back. The tests mostly pin
 * exact output, such as letter case, separators and line splitting, because stored data and
 * comparisons depend on it. They also fix which calls report failure by their result and which by
 * throwing.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/core/util/GameUtil.h"
#include "game/core/util/Storing.h"
#include "game/data/store/GameEncryption.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "support/Throws.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(LocalFileMgr, KeepsTypedValuesAsText) {
    using namespace LocalFileMgr;
    EXPECT_EQ(GetInt("curChannel", -1), -1);
    EXPECT_EQ(GetDateTime("day"), DateTime::Min());
    SetBool("flag", true);
    SetDateTime("day", DateTime(2025, 3, 1, 0, 4, 5));
    Record("mark");

    EXPECT_EQ(GetString("flag"), "True");
    EXPECT_TRUE(GetBool("flag"));
    EXPECT_EQ(GetDateTime("day"), DateTime(2025, 3, 1, 0, 4, 5));
    EXPECT_TRUE(RemoveKey("mark"));
    EXPECT_FALSE(RemoveKey("mark"));
    RemoveAllKey();
    EXPECT_FALSE(ContainKey("flag"));
}

TEST(LocalFileMgr, EditsLists) {
    using namespace LocalFileMgr;
    // Removing from a list that was never stored does nothing and leaves no empty key behind.
    RemoveStringArrayAtIndex("list", 0);
    EXPECT_FALSE(ContainKey("list"));
    for (const char* item : {"a", "b", "c"}) AddStringArray("list", item);
    // Index 3 is one past the end of a, b, c and is ignored. Index 0 then removes a, which leaves
    // "b,c".
    RemoveStringArrayAtIndex("list", 3);
    RemoveStringArrayAtIndex("list", 0);
    EXPECT_EQ(GetString("list"), "b,c");
    EXPECT_THAT(GetStringArray("list"), ElementsAre("b", "c"));
}

TEST(GameEncryption, DigestsMatchPublishedVectors) {
    using namespace GameEncryption;
    const char* message = "what do ya want for nothing?";
    EXPECT_EQ(GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GetSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(GetSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(GetHMACMD5(message, "Jefe"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(GetHMACSHA1(message, "Jefe"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // Unlike the other digests here, this one is written as upper-case byte pairs joined by
    // dashes.
    EXPECT_THAT(GetHMACSHA256(message, "Jefe"), testing::StartsWith("5B-DC-C1-46-BF-60-75-4E-"));
}

TEST(GameEncryption, CiphersTakeTheirKeysFromTheSettings) {
    using namespace GameEncryption;
    EXPECT_EQ(DESDecrypt(DESEncrypt("弓", txtKey(), txtIV()), txtKey(), txtIV()), "弓");
    // Empty text still encrypts to one whole 16-byte block of padding.
    EXPECT_EQ(AESEncryptionByte("").size(), 16);

    const std::string encrypted = AESEncryptionString("弓");
    // Characters beyond the key's length are dropped, so the longer setting still decrypts what
    // the shorter one encrypted.
    Settings::Set("encryption.aesKey", AesKey() + "0 and what is cut off");
    EXPECT_EQ(AESDecryptionString(encrypted), "弓");
    Settings::Set("encryption.aesKey", "");
    EXPECT_THROWS(AESEncryptionByte("x"), "获取无效");
}

TEST(GameFiles, AppendReadAndDigest) {
    const std::string file = Paths::Data("folder/file");
    // GameUtil::WriteFile reports a missing folder by returning false, whereas Util::WriteFile
    // below creates the folder.
    EXPECT_FALSE(GameUtil::WriteFile(file, "lost"));
    EXPECT_EQ(GameUtil::GetFileLength(file), 0);
    EXPECT_FALSE(Util::ReadFie(file));
    EXPECT_THROWS(GameUtil::GetFileMD5(file), "folder/file");

    Util::WriteFile(file, "");
    EXPECT_EQ(GameUtil::GetFileMD5(file), "D41D8CD98F00B204E9800998ECF8427E");
    // The second write appends, giving "a\r\n\nb\n". Both line endings are stripped, the blank
    // line is kept, and the final newline adds no extra entry.
    EXPECT_TRUE(GameUtil::WriteFile(file, "a\r\n") && GameUtil::WriteFile(file, "\nb\n"));
    EXPECT_THAT(GameUtil::ReadFileStrings(file), ElementsAre("a", "", "b"));
    // The parent of this path is a regular file, so the write cannot succeed, yet it must not
    // throw.
    EXPECT_NO_THROW(Util::WriteFile(file + "/below", ""));
}

TEST(GameFiles, AnObjectComesBackOnlyAsItsOwnClass) {
    const auto plot = New<PlayerPlotData>();
    plot->plotID = 7;
    EXPECT_EQ(Util::ToObject<PlayerPlotData>(Util::ToBuffer(plot))->plotID, 7);
    // A null object survives the round trip as null, while a buffer of another class throws.
    EXPECT_FALSE(Util::ToObject<PlayerPlotData>(Util::ToBuffer(nullptr)));
    EXPECT_THROW(Util::ToObject<PlayerProgressData>(Util::ToBuffer(plot)), Error);
}

}  // namespace
}  // namespace game

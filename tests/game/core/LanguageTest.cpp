/*
 * Loads a few English rows into the shared LanguageController and checks key lookup, missing keys,
 * announcements, countdown texts and the language chosen for a locale. Tr and the countdown forms
 * depend on the rows and the current language, so the fixture adds the rows and selects English
 * before each of its tests.
 */
#include "game/core/language/LanguageController.h"
#include "game/core/util/TimeFormatting.h"
#include "support/Frames.h"

namespace game {
namespace {

// A row holds its texts by position, with English second. The first place stays empty and there is
// none for later languages, which is why French finds an empty text below.
LangInfo EnglishRow(std::string key, std::string text) { return {std::move(key), {"", std::move(text)}}; }

class Language : public testing::Test {
protected:
    Language() {
        // Member10, mp28, mp29 and mp30 are the unit letters the countdowns are built from. The
        // key mp28 comes twice on purpose, to show which row a lookup takes.
        controller.AddTexts({EnglishRow("Member10", "d"), EnglishRow("mp28", "h"), EnglishRow("mp29", "m"),
                             EnglishRow("mp30", "s"), EnglishRow("mp41", "Left"), EnglishRow("bank14", "Ends"),
                             EnglishRow("mp28", "later row"), EnglishRow("score", "{0} of {1}")});
        controller.ChangeLanguage(LanguageEnum::English);
    }

    LanguageController& controller = LanguageController::Instance();
};

TEST_F(Language, KeysIgnoreWhiteSpaceAndTheFirstRowWins) {
    EXPECT_EQ(Tr(" mp\t28\r\n"), "h");
    EXPECT_EQ(Tr("score", 3, "five"), "3 of five");
}

TEST_F(Language, AMissingKeyShowsAndIsReportedOnce) {
    // Keys are case-sensitive, so MP28 is missing although mp28 exists. Asking with HasContent
    // reports nothing; Tr does.
    EXPECT_FALSE(controller.HasContent("MP28"));
    EXPECT_FALSE(Errors::Any());
    EXPECT_EQ(Tr("MP28"), "文本缺失MP28");
    // TookError also takes the error away, so the last check sees just what the second Tr would
    // have added.
    EXPECT_TRUE(support::TookError("MP28"));
    Tr("MP28");
    EXPECT_FALSE(Errors::Any());
}

TEST_F(Language, EveryChangeIsAnnouncedAndNothingFallsBack) {
    List<LanguageEnum> heard;
    controller.onLanguageChanged += [&](LanguageEnum language) { heard.Add(language); };
    controller.ChangeLanguage(LanguageEnum::French);
    // The language is already French, and the change is announced all the same.
    controller.ChangeLanguage(LanguageEnum::French);
    EXPECT_EQ(heard, (List<LanguageEnum>{LanguageEnum::French, LanguageEnum::French}));
    EXPECT_EQ(Tr("mp28"), "");
}

TEST_F(Language, CountdownsShowTheUnitsOfTheirForm) {
    // The last time is one day, one minute and five seconds; forms without days write it as 24h.
    // In formatDateTimeWithoutSec, 30.9 seconds show as 01m but 125 as 02m, so a minute is the
    // least it shows and nothing else is rounded up.
    const double times[] = {0.9, 30.9, 125, 3605, 86400 + 65};
    const std::pair<std::string (*)(double), std::array<const char*, 5>> forms[] = {
        {Util::formatDateTime, {"0", "30s", "02m 05s", "01h 00m 05s", "24h 01m 05s"}},
        {Util::formatDateTimeWithoutSec, {"0", "00h 01m ", "00h 02m ", "01h 01m ", "24h 01m "}},
        {Util::formatDateTimeWithOutSecond, {"0", "0d 00h 01m ", "0d 00h 02m ", "0d 01h 01m ", "1d 00h 01m "}},
        {Util::formatDateTimeWithOutDay, {"0", "00h 00m 30s", "00h 02m 05s", "01h 00m 05s", "24h 01m 05s"}},
        {Util::formatDateTimeNew, {"0", "01m 00s", "02m 05s", "01h 00m ", "1d 00h 01m 05s"}},
        {Util::formatDateTimeDayToSecNew, {"", "00m 30s", "02m 05s", "01h 00m ", "1d 00h "}},
        {[](double time) { return Util::formatDateTimeToDay(time, true); },
         {"0", "Left:\n00m ", "Left:\n02m ", "Left:\n01h 00m ", "Left:\n1d 00h 01m "}},
        {[](double time) { return Util::formatDateTimeDayToSec(time, true); },
         {"0", "Ends:\n00m 30s", "Ends:\n02m 05s", "Ends:\n01h 00m 05s", "Ends:\n1d 00h 01m 05s"}},
    };
    for (const auto& [format, texts] : forms) {
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(format(times[i]), texts[i]);
        // Time already past gives the same text as less than a second left.
        EXPECT_EQ(format(-5), texts[0]);
    }
}

TEST(DefaultLanguage, FollowsTheLocale) {
    // A code must match up to its end or a hyphen, so fry is not French. Chinese and Hindi need
    // their region: zh-CN and a bare hi both end up as English.
    const std::pair<const char*, LanguageEnum> cases[] = {
        {"de-AT", LanguageEnum::Germany},
        {"fr", LanguageEnum::French},
        {"fry", LanguageEnum::English},
        {"zh-CN", LanguageEnum::English},
        {"zh-TW", LanguageEnum::TraditionalChinese},
        {"hi-IN", LanguageEnum::Hindi},
        {"hi", LanguageEnum::English},
        {"", LanguageEnum::English},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageForLocale(locale), language) << locale;
}

}  // namespace
}  // namespace game

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "standin/sdk/SdkService.h"
#include "support/Game.h"

namespace {

using namespace game;

/// The device's store keeps the orders it has charged in a file of its own; a damaged one must not be lost.
class DamagedStoreLedger : public support::GameTest {
protected:
    static constexpr std::string_view kDamaged = R"({"unconsumed": [{"sku": "bowshot.diamond.1", "tok)";
    std::vector<std::string> warnings;

    void SetUp() override {
        Files::Write(Paths::Data("sdk/store.json"), std::string(kDamaged));
        engine::Log::Redirect([this](engine::Log::Level level, std::string_view message) {
            if (level == engine::Log::Level::Warning) warnings.emplace_back(message);
        });
        options.offline = true;
        Launch();
    }

    void TearDown() override { engine::Log::Redirect({}); }
};

TEST_F(DamagedStoreLedger, IsSetAsideWithAWarningAndTheGameStarts) {
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
    const std::string kept = Paths::Data("sdk/store.json.damaged");
    ASSERT_TRUE(Files::Exists(kept));
    EXPECT_EQ(Files::Read(kept), kDamaged);
    bool told = false;
    for (const std::string& warning : warnings) told = told || warning.find(kept) != std::string::npos;
    EXPECT_TRUE(told) << "no warning names the file that was set aside";
    // The store goes on afresh, and what it writes next leaves the damaged ledger as it was.
    standin::WriteServiceFile("store", Json::Object());
    EXPECT_TRUE(standin::ReadServiceFile("store").IsObject());
    EXPECT_EQ(Files::Read(kept), kDamaged);
}

}  // namespace

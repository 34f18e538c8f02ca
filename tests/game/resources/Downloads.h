/*
 * Gives a test its own installation: it writes the sources, packs them, makes the result the
 * current install folder, opens the server and starts the managers. The order matters, since the
 * managers and Served work on the folder that was set before. The remaining helpers relate a
 * bundle's local file to its served one, so tests can plant, compare and await files by bundle
 * name.
 */
#pragma once

#include "apps/pack/Packer.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "game/core/tasks/CoroutineMgr.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadMgr.h"
#include "standin/server/Services.h"
#include "support/Content.h"
#include "support/Hooks.h"

namespace game {

/// A small installation of its own, with its bundles on the stand-in's server and the download services running.
class DownloadFixture : public testing::Test {
protected:
    static constexpr double kPatience = 2;

    void Install(const support::ContentFiles& sources) {
        // Has to be read before SetInstall points the install folder at the packed output.
        const std::string settings = Files::Read(Paths::Install("settings.json"));
        Files::Write(Paths::Data("source/settings.json"), settings);
        for (const auto& [name, text] : sources) Files::Write(Paths::Data("source/" + name), text);
        ASSERT_TRUE(pack::Pack({Paths::Data("source"), Paths::Data("out"), Paths::Data("cache")}).problems.empty());
        Paths::SetInstall(Paths::Data("out"));
        // The game's content may have been read before, from the installation that it was mounted from.
        support::AddPackedContent(Paths::Data("out"));
        standin::OpenServices(server);
        HttpRequest::SetPatience(kPatience);
        support::RelayFrameHooks();
        StartManagers();
    }

    // Tests call this again to play a restart on files they have planted. Temp files are removed
    // before Init looks at what is there.
    static void StartManagers() {
        GM::InitGame();
        GM::GetMgr<DownloadMgr>()->RemoveTempFile();
        const Ref<AsyncProcess> process = New<AsyncProcess>();
        GM::GetMgr<DownloadMgr>()->Init(process);
        ASSERT_TRUE(support::RunUntil([&] { return process->IsDone(); }));
    }

    static std::string Local(const std::string& bundle) { return HUtils::DataPathWithPlatform() + bundle; }
    // Reads from the current install folder, so it gives the packed bundles only after Install has
    // switched to them.
    static std::string Served(const std::string& bundle) {
        return Files::Read(Paths::Install("server/Android/" + bundle));
    }
    static void Put(const std::string& bundle) { Files::Write(Local(bundle), Served(bundle)); }
    static bool Finish(const Ref<DownloadBase>& download) {
        return support::RunUntil([&] { return download->IsComplete; });
    }

    standin::Server server;
};

}  // namespace game

#pragma once

#include "game/app/signin/FSMTree.h"

namespace game {

/// Uploads a cloud archive to the game server.
class SaveCloudNode : public FSMTreeNode {
public:
    /// Without an archive, the save is stamped with the time and exported.
    explicit SaveCloudNode(std::string archive = "") : data(std::move(archive)) {}
    /// Makes a restored archive the server's current one.
    static void UploadOnceStarted(const std::string& archive);

private:
    void Run() override;
    void OnRefused(const std::string& code) override;

    std::string data;
    int64_t tick = 0;
};

/// Fetches the game server's archive. It replaces the save only on a device that has none.
class DownLoadCloudNode : public FSMTreeNode {
private:
    void Run() override;
    void SetSql(const std::string& archive);
};

/// The same for the saved game that Google keeps.
class GoogleCloudDownLoadNode : public FSMTreeNode {
private:
    void Run() override;
    void SetData(const std::string& archive);
};

class NodeIsNewUser : public FSMTreeNode {
private:
    void Run() override;
};

}  // namespace game

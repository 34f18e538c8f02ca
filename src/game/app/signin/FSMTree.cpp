/*
 * Runs a chain of waiting steps, where each ending picks the next step or completes the tree. The
 * running node holds the tree and passes it on in End, so ownership travels with control.
 */
#include "game/app/signin/FSMTree.h"

#include "game/app/LoginState.h"
#include "game/app/ProgressTipTools.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/resources/HUtils.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"

namespace game {

FSMTree::FSMTree(const Ref<FSMTreeNode>& root) : head(root) {}

void FSMTree::Run(Completion<> onComplete) {
    onRunComplete = std::move(onComplete);
    // Taking the head out means a tree can run only once.
    std::exchange(head, {})->Start(this);
}

void FSMTreeNode::Start(const Ref<FSMTree>& owner) {
    tree = owner;
    ProgressTipTools::Instance().AddProgress("Signin." + Classes::NameOf(*this));
    Run();
}

void FSMTreeNode::End(const Chain<>& callbacks, const Ref<FSMTreeNode>& successor) {
    // Emptying the field first marks the step as ended, so a second success or failure returns
    // below without running callbacks again.
    const Ref<FSMTree> owner = std::exchange(tree, {});
    if (!owner) return;
    callbacks();
    successor ? successor->Start(owner) : std::exchange(owner->onRunComplete, {})();
}

void FSMTreeNode::Failed(const std::string& error, bool tip) {
    if (HasEnded()) return;
    GameDebug::Log("{}-fail: {}", Classes::NameOf(*this), error);
    if (tip && tree->showTip) ShowError(error);
    End(noCallback, noTreeNode);
}

void FSMTreeNode::ShowError(const std::string& error) { BlackFlyTipSpawner::SpawnBlackTip({}, error); }

// On false the step has already failed, so the caller should just return.
bool FSMTreeNode::HasNetwork() {
    if (HUtils::isNetworking()) return true;
    Failed(Tr("download01"));
    return false;
}

NetWorkHttp::Reply FSMTreeNode::OnReply(std::function<void(const Json&)> accept, std::string separator) {
    const auto read = [=, this](const std::string& text) {
        try {
            const Json reply = Json::Parse(text);
            const std::string code = reply["code"].ToText();
            if (code == "200") return accept(reply);
            // The login is reset before the failure side runs, so its actions and successor see
            // the cleared state.
            if (code == "-1") LoginState::Instance().ResetLoginAllInfo();
            OnRefused(code);
            // With message "expired", separator ": " and code 401, the error reads "expired: 401".
            Failed((reply.Has("msg") ? reply["msg"].ToText() : "") + separator + code);
        } catch (const Error&) {
            // Once the step has ended, the error is a later step's.
            if (HasEnded()) throw;
            Failed(Tr("download01"));
        }
    };
    return {this, read};
}

NetWorkHttp::Reply FSMTreeNode::OnRequestFailure() {
    return {this, [this](const std::string& error) { Failed(error); }};
}

}  // namespace game

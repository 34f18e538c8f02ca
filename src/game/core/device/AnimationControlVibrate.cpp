#include "game/app/PlayerSetting.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"

namespace game {
namespace {

/// Lets the events of a clip vibrate the device.
class AnimationControlVibrate : public Component {
public:
    void DescribeMethods(Methods& methods) override { METHOD(Vibrate); }

private:
    void Vibrate(int milliseconds) {
        if (PlayerSetting::OpenVibrate()) SDKMgr::Instance().MyCommon->StartVibrate(milliseconds);
    }
};

REGISTER_CLASS(AnimationControlVibrate);

}  // namespace
}  // namespace game

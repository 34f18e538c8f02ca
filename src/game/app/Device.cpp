/*
 * Applies the frame rate cap and the quality at start-up, and passes a change of quality on to the
 * engine, to scene components and to local storage. The components here take the level in `Start`
 * and follow the event afterwards.
 */
#include "game/app/Device.h"

#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "game/core/events/Events.h"
#include "game/data/store/LocalFileMgr.h"

namespace game {
namespace {

constexpr char kQualityKey[] = "Quality";
constexpr int kFramesPerSecond = 30;

/// Shows its entity only at the listed qualities.
class QualityObj : public Component {
    void Describe(Fields& fields) override { FIELDS(qualities); }
    void Start() override {
        // The event only tells of later changes, so the current level is applied by hand first.
        DeviceQualityChanged(Device::quality);
        Events::Event_DeviceQualityChanged.Register({this, &QualityObj::DeviceQualityChanged});
    }
    void DeviceQualityChanged(Quality level) { SetObj(qualities.Contains(level)); }
    virtual void SetObj(bool isOn) { entity->SetActive(isOn); }

    List<Quality> qualities;
};

/// The same for its entity's light.
class QualityObj_HighLight : public QualityObj {
    void SetObj(bool isOn) override { entity->Get<Light>()->SetEnabled(isOn); }
};

REGISTER_CLASS(QualityObj);
REGISTER_CLASS(QualityObj_HighLight);

}  // namespace

void Device::InitFPSAndQuality() {
    Time::SetFrameRateCap(kFramesPerSecond);
    // Going through `SetQuality` also stores the medium level that a first start falls back on.
    SetQuality(static_cast<Quality>(LocalFileMgr::GetInt(kQualityKey, static_cast<int>(Quality::Medium))));
}

void Device::SetQuality(Quality level) {
    // Set before the event, so that a listener reading `Device::quality` sees the new level.
    quality = level;
    QualitySettings::SetLevel(static_cast<int>(level));
    Events::Event_DeviceQualityChanged.Dispatch(level);
    LocalFileMgr::SetInt(kQualityKey, static_cast<int>(level));
}

}  // namespace game

/*
 * Keeps the settings in memory, fills them from the save's row at start-up and copies them back on
 * request. Vibration has no copy in memory or in the row, while the language goes both to the row
 * and, on each change, to local storage.
 */
#include "game/app/PlayerSetting.h"

#include "game/core/ConstKey.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerDeviceTables.h"

namespace game {
namespace {

constexpr char kVibrateKey[] = "Vibrate";

}  // namespace

void PlayerSetting::Init(const Ref<AsyncLoadProcess>& process) {
    const PlayerSettingData& row = *Table<PlayerSettingData>().Where();
    music = row.openAudio;
    effects = row.openEffect;
    turning = row.sensitivity;
    SetLanguage(row.language);
    // Writes back the value just read, so the key exists from the first start on.
    SetOpenVibrate(OpenVibrate());
    process->SetComplete();
}

void PlayerSetting::UpdatePlayerSetting() {
    // There is none after the player has wiped their data.
    const Ref<PlayerSettingData> row = Table<PlayerSettingData>().Where();
    if (!row) return;
    row->openAudio = music;
    row->openEffect = effects;
    row->sensitivity = turning;
    row->language = languageName;
    Table<PlayerSettingData>().Update(row);
}

void PlayerSetting::SetOpenAudio(bool isOn) {
    music = isOn;
    OnAudioSetChanged();
}

void PlayerSetting::SetOpenEffect(bool isOn) {
    effects = isOn;
    OnAudioSetChanged();
}

bool PlayerSetting::OpenVibrate() {
    // On while nothing is stored, but off when the stored text does not parse.
    return !LocalFileMgr::ContainKey(kVibrateKey) || TryParseBool(LocalFileMgr::GetString(kVibrateKey)).value_or(false);
}

void PlayerSetting::SetOpenVibrate(bool isOn) { LocalFileMgr::SetString(kVibrateKey, isOn ? "True" : "False"); }

void PlayerSetting::SetLanguage(std::string name) {
    languageName = std::move(name);
    LocalFileMgr::SetString(ConstKey::Language_LOGO, languageName);
}

}  // namespace game

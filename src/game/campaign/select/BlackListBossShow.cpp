/*
 * Stands a chapter's bosses in a row of booths, each filmed by its own camera into a texture that
 * `PortraitOf` hands out. `ShowBoss` has `CreateBoss` request one model per mission, and
 * `OnLoadGameObject` poses each as it arrives. `totalCount` tracks the outstanding loads, and the
 * last one leads to the completion event. `ChapterBossDir` records what stands for a chapter and
 * also tells whether an arriving model is still wanted. `ClearBoss` removes the models but keeps
 * the booths, cameras and textures for the next showing.
 */
#include "game/campaign/select/BlackListBossShow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/resources/ResMgr.h"

namespace game {

REGISTER_CLASS(BlackListBossShow);

namespace {

constexpr float kSettleSeconds = 0.3f;
constexpr float kBoothSpacing = 30;
constexpr int kPortraitPixels = 384;
/// A model's idle starts somewhere in its first five rounds, so that the bosses do not move in step.
constexpr float kIdleSpread = 5;
constexpr char kShowIdle[] = "Base.Show_Idle";
constexpr char kShowController[] = "AC/AI/AC_BossShow";

/// The boss of the last node, or else of the first.
Ref<AIItem> BossOf(const Ref<LevelInfo>& level) {
    if (!level || level->nodeInfos.IsEmpty()) return nullptr;
    // Nodes between these two are not searched, and a node without enemies is passed over.
    for (const Ref<layout::NodeInfo>& node : {level->nodeInfos.Last(), level->nodeInfos.First()}) {
        if (!node->aiInfo) continue;
        if (const Ref<AIItem> boss = node->aiInfo->aiItems.Find([](const auto& item) { return item->isBoss; }))
            return boss;
    }
    return nullptr;
}

}  // namespace

BlackListBossShow::BlackListBossShow() {
    bossOffsetList = {
        {"Long", {-0.1f, -0.05f, 0}},          {"Aisangduo", {0.09f, 0, 0}},
        {"shashengwan_01", {0.1f, 0.06f, 0}},  {"YaCha", {0.05f, -0.3f, -0.33f}},
        {"WangYue", {0.05f, -0.05f, 0}},       {"GuiZhong", {0, -0.05f, 0}},
        {"Zombie_Armor", {0, -0.58f, -2.92f}}, {"Boss_Revival_1", {0, -0.3f, -1.2f}},
    };
    // For example, `Boss_Revival_2` loads `AI/Boss_Revival_1` and is handled as `Boss_Revival_1`,
    // which also gives it that name's offset. `Long` loads `AI/Long_UI`, but its empty third field
    // keeps `Long` as the name for its offset, idle and animator.
    bossShowModelList = {
        {"Aisangduo", "Aisangduo_UI", ""}, {"GuiZhong", "GuiZhong_UI", ""},
        {"Long", "Long_UI", ""},           {"Boss_Revival_2", "Boss_Revival_1", "Boss_Revival_1"},
        {"Titan", "Captain2", "Captain2"}, {"HaiGuai", "HaiGuai_UI", ""},
    };
}

void BlackListBossShow::Describe(Fields& fields) { FIELDS(idleStates, bossOffsetList, bossShowModelList, booth); }

void BlackListBossShow::OnCreate() { Instance = this; }

void BlackListBossShow::BuildContainers() {
    // The booths are built once and reused for every chapter shown afterwards.
    if (!bossContainers.IsEmpty()) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Ref<Entity> place = Instantiate(booth, entity);
        // Slots 0 to 4 are moved by 0, 30, 60, 90 and 120 units, which keeps the booths apart.
        place->Translate({kBoothSpacing * static_cast<float>(slot), 0, 0});
        const Ref<Camera> camera = place->GetInChildren<Camera>(Hidden::Include);
        camera->targetTexture = New<RenderTexture>(kPortraitPixels, kPortraitPixels);
        cameras.Add(camera);
        bossContainers.Add(place->Find("Stand"));
        // A booth stays off until a model stands in it. Later code switches it through the stand's
        // parent, so `Stand` must remain a direct child of the booth.
        place->SetActive(false);
    }
}

void BlackListBossShow::SetActive(bool active, const Ref<Chapter>& chapter) {
    entity->SetActive(active);
    if (active && chapter) return ShowBoss(*chapter);
    if (!active) ClearBoss();
}

void BlackListBossShow::ShowBoss(const Chapter& chapter) {
    BuildContainers();
    totalCount = 0;
    currentChapterID = chapter.index;
    // A chapter that is still listed needs no loading: its surviving models are shown again, and
    // the completion is still raised for whoever waits for it.
    if (ChapterBossDir.Contains(currentChapterID)) {
        for (const BossInfo& boss : ChapterBossDir[currentChapterID]) {
            if (!boss.gameObject) continue;
            boss.gameObject->SetActive(true);
            PlayIdle(boss.animator.Lock(), kShowIdle);
        }
        return CompleteLoadModel();
    }
    // The empty list must exist before any load is requested, because `OnLoadGameObject` turns
    // away models whose chapter is not listed.
    ChapterBossDir.Set(currentChapterID, {});
    const List<Ref<Mission>> wanted = chapter.GetMode(ModeType::BlackList)->missionList;
    // Slot 4 is kept for the governor, so with six black-list missions only the first four are
    // shown.
    for (int slot = 0; slot < std::min(wanted.Count(), kGovernorSlot); ++slot)
        CreateBoss(wanted[slot], slot, currentChapterID);
    if (const Ref<PlayMode> govern = chapter.GetMode(ModeType::BossGovern); govern && !govern->missionList.IsEmpty())
        CreateBoss(govern->missionList.First(), kGovernorSlot, currentChapterID);
    // Without a single load there is nothing to count down, so the completion has to be started
    // here.
    if (totalCount == 0) CompleteLoadModel();
}

void BlackListBossShow::CreateBoss(const Ref<Mission>& mission, int index, int list) {
    const Ref<AIItem> boss = BossOf(mission->LevelData());
    // The slot stays empty and is not counted; the other bosses keep the slots of their own
    // missions.
    if (!boss) return;
    const std::string model(ToString(boss->model));
    std::string loadName = model, handlingName = model;
    if (const BossShowModelItem* item = GetBossShowModelItem(model)) {
        if (!item->showModelName.empty()) loadName = item->showModelName;
        if (!item->callbackModelName.empty()) handlingName = item->callbackModelName;
    }
    // Counted before the request, so that a load answering at once finds itself in the count.
    ++totalCount;
    const Args args{handlingName, index, list};
    ResMgr::Instance().PreloadPrefab("AI/" + loadName,
                                     {this, [this, args](Ref<Entity> prefab) { OnLoadGameObject(prefab, args); }});
}

void BlackListBossShow::OnLoadGameObject(const Ref<Entity>& model, const Args& args) {
    // The checks sit in a lambda so that each early return still reaches `CountLoaded`. Otherwise
    // one failed model would hold back the completion event for good.
    const auto loaded = [&] {
        if (args.Count() != 3) return Log::Error("the boss stage got invalid callback arguments");
        const std::string name = args[0].Or<std::string>("");
        const int slot = args[1].Or<int>(-1);
        const int list = args[2].Or<int>(-1);
        // This also drops a model that arrives after `ClearBoss` has emptied the lists.
        if (name.empty() || !bossContainers.HasIndex(slot) || !ChapterBossDir.Contains(list))
            return Log::Error("the boss stage is missing arguments for {}", name);
        if (!model) return Log::Error("the boss stage could not load the model of {}", name);
        const Ref<Entity> container = bossContainers[slot];
        const Ref<Entity> instance = Instantiate(model, container);
        SetSpecial(instance, name);
        // The stage only poses its bosses: nothing may walk or fall.
        if (const auto ragdoll = instance->Get<Ragdoll>()) ragdoll->SetEnabled(false);
        if (const auto agent = instance->Get<NavMeshAgent>()) agent->SetEnabled(false);
        Ref<Animator> animator;
        if (!TryResolveBossAnimator(instance, name, animator)) {
            Log::Error("the boss stage found no animator for {} in {}", name, model->Name());
            // The booth has not been switched on yet, so the slot simply stays empty.
            return instance->Destroy();
        }
        // If the shared controller cannot be found, the model keeps its own.
        if (const auto controller = Assets::Find<AnimatorController>(kShowController))
            animator->SetController(controller);
        PlayIdle(animator, GetIdleAnimaName(name));
        instance->SetLocalPosition({0, 0, 0});
        instance->SetLocalRotation(Quat());
        container->Parent()->SetActive(true);
        ChapterBossDir[list].Add({instance, name, animator});
    };
    loaded();
    CountLoaded();
}

void BlackListBossShow::CountLoaded() {
    // With three loads, the first two calls stop at 2 and 1, and the third goes on to complete.
    if (--totalCount > 0) return;
    totalCount = 0;
    CompleteLoadModel();
}

void BlackListBossShow::CompleteLoadModel() {
    // Unscaled time lets the wait run out even while the game's time is slowed or stopped.
    Tween::Interval(this, kSettleSeconds).SetUnscaled().OnComplete({this, [] {
                                                                        Events::Event_CompleteBlackBossShow.Dispatch();
                                                                    }});
}

void BlackListBossShow::SetSpecial(const Ref<Entity>& item, const std::string& name) {
    const auto entry = std::ranges::find_if(bossOffsetList, [&](const BossOffset& e) { return e.bossName == name; });
    if (entry == bossOffsetList.end()) return;
    // The inner part is moved and not the model itself, whose own position `OnLoadGameObject` sets
    // to zero afterwards.
    const Ref<Entity> inner = item->Find(name);
    if (!inner) return Log::Error("the boss model {} lacks its part {}", item->Name(), name);
    inner->SetLocalPosition(entry->offset);
}

const BossShowModelItem* BlackListBossShow::GetBossShowModelItem(const std::string& bossName) const {
    const auto entry = std::ranges::find_if(bossShowModelList, [&](const auto& e) { return e.bossName == bossName; });
    return entry == bossShowModelList.end() ? nullptr : &*entry;
}

std::string BlackListBossShow::GetIdleAnimaName(const std::string& modelName) const {
    // A configured idle wins over the built-in names below.
    const auto entry = std::ranges::find_if(idleStates, [&](const IdleEntry& e) { return e.key == modelName; });
    if (entry != idleStates.end()) return entry->value;
    return modelName == "Hulaishi" ? "Hualaishi_walk" : kShowIdle;
}

bool BlackListBossShow::TryResolveBossAnimator(const Ref<Entity>& item, const std::string& modelName,
                                               Ref<Animator>& animator) {
    if (!item || modelName.empty()) return false;
    // For `Long` this tries `Long/Long`, then `Long`; after that any animator in the model will
    // do, hidden ones included.
    for (const std::string& path : {modelName + "/" + modelName, modelName}) {
        if (const Ref<Entity> child = item->Find(path))
            if ((animator = child->Get<Animator>())) return true;
    }
    animator = item->GetInChildren<Animator>(Hidden::Include);
    return static_cast<bool>(animator);
}

void BlackListBossShow::PlayIdle(const Ref<Animator>& animator, std::string_view state) {
    if (animator) animator->Play(state, 0, Random::Range(0.0f, kIdleSpread));
}

Ref<RenderTexture> BlackListBossShow::PortraitOf(int slot) const {
    if (!cameras.HasIndex(slot) || !ChapterBossDir.Contains(currentChapterID)) return nullptr;
    // A `BossInfo` does not store its slot, so the model's parent tells which booth it stands in.
    // An unfilled slot gives no texture, although its camera has one.
    const bool filled = std::ranges::any_of(ChapterBossDir[currentChapterID], [&](const BossInfo& boss) {
        return boss.gameObject && boss.gameObject->Parent() == bossContainers[slot].Lock();
    });
    return filled ? cameras[slot]->targetTexture : nullptr;
}

void BlackListBossShow::ClearBoss() {
    if (!ChapterBossDir.Contains(currentChapterID)) return;
    for (const BossInfo& boss : ChapterBossDir[currentChapterID]) {
        if (boss.gameObject) boss.gameObject->Destroy();
    }
    ChapterBossDir = {};
    // The booths are only switched off, since `BuildContainers` makes no new ones while these are
    // listed.
    for (const auto& container : bossContainers) {
        if (container) container->Parent()->SetActive(false);
    }
}

}  // namespace game

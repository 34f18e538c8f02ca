/*
 * Builds an asset path from a scene name and a time of day, parses the text found there as JSON,
 * then switches the listed entities and replaces the scene's fog. The structs carry the parsed
 * data from one step to the next.
 */
#include "game/fx/ChangeLightMapTools.h"

#include "engine/render/Light.h"
#include "engine/scene/Assets.h"

namespace game {
namespace {

struct Fog {
    bool Enable = false;
    // The type is qualified because the member of the same name hides it inside the struct.
    engine::Color Color;
    FogMode Mode = FogMode::Linear;
    float Start = 0;
    float End = 0;
    float Density = 0;

    void Describe(Fields& fields) { FIELDS(Enable, Color, Mode, Start, End, Density); }
};

struct LightingScenarioData {
    struct NodeInfo {
        std::string NodePath;
        bool Active = false;

        void Describe(Fields& fields) { FIELDS(NodePath, Active); }
    };

    Fog fog;
    std::string nodeInfoParentName;
    List<NodeInfo> nodeInfos;

    void Describe(Fields& fields) { FIELDS(fog, nodeInfoParentName, nodeInfos); }
};

void SwitchNodes(const LightingScenarioData& scenario) {
    const Ref<Entity> parent = Scene::Find(scenario.nodeInfoParentName);
    // Without the parent no entity is switched, but the caller still applies the fog.
    if (!parent) return;
    for (const auto& [path, isActive] : scenario.nodeInfos) {
        // Paths are looked up below the parent, and one that leads nowhere is skipped.
        if (const Ref<Entity> node = parent->Find(path)) node->SetActive(isActive);
    }
}

void ApplyFog(const Fog& fog) {
    // Every setting is overwritten, so no fog value of the previous time of day lingers.
    SceneLighting& lighting = *SceneLighting::Current();
    lighting.fog = fog.Enable;
    lighting.fogColor = fog.Color;
    lighting.fogMode = fog.Mode;
    lighting.fogStart = fog.Start;
    lighting.fogEnd = fog.End;
    lighting.fogDensity = fog.Density;
}

}  // namespace

void ChangeLightMapTools::ChangeLightMapFromResource(std::string_view sceneName, E_LightMapType type) {
    const Ref<TextAsset> description =
        Assets::Find<TextAsset>(ToLower(fmt::format("lightmaps/{}_{}/mapconfig", sceneName, ToString(type))));
    if (!description) return;
    const auto scenario = FromJson<LightingScenarioData>(Json::Parse(description->text));
    SwitchNodes(scenario);
    ApplyFog(scenario.fog);
}

}  // namespace game

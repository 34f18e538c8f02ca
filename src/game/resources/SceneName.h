#pragma once

#include "game/Prelude.h"

namespace game {

/// Every scene, under its asset path. Levels store the values, so new names go at the end.
ENUM(SceneName, UIScene, Scenes01, Scenes02, Scenes03, Scenes04, Japan_001, Japan_002, Japan_003, Japan_004, SceneKO,
     Teach_001, Chapter_3_001, Chapter_3_002, Chapter_3_003, Chapter_3_004, Chapter_4_001, Chapter_4_002, Chapter_4_003,
     Chapter_5_001, Chapter_5_002, Chapter_5_003, PVP1, Chapter_6_001, PVP1_bangwan, Chapter_6_002, Chapter_6_003,
     Chapter_7_001, Chapter_7_002_day, Chapter_7_002_night, Chapter_7_003_day, Gamble, Chapter_7_003_night,
     Chapter_8_001, Chapter_8_003, chapter_8_004, Chapter_8_002, Chapter_9_001, Chapter_9_002, Chapter_9_003,
     Chapter_hell, Chapter_heaven, Chapter_10_001, Chapter_10_002, Chapter_10_003, Chapter_11_001_day,
     Chapter_11_001_night, Chapter_11_002, Chapter_11_003_day, Chapter_11_003_night, Chapter_12_001, Chapter_12_002,
     Chapter_12_003, Chapter_13_001, Chapter_13_002, PVP2, PVP2_bangwan, PVP3, PVP3_night, Scenes1_01, Scenes1_02,
     Scenes2_01, Scenes2_02, Scenes2_03, Scenes1_03, Scenes3_03, Scenes3_02, Scenes3_01, Scenes3_04, Scenes3_05,
     Scenes4_01, Scenes4_02, Scenes4_03, Scenes4_04, Scenes4_05, Scenes4_06, Scenes4_07, Scenes2_04, Land_001);

}  // namespace game

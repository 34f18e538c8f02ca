#pragma once

#include "game/Prelude.h"

namespace game {

/// Each is the prefab "Props/" + its name. Layouts store the values, so a new prop takes a free number.
ENUM(PropsName, Lamp, Can, Bottle, XiangZi, Lantern, Light, FireExtinguisher, BianYaQi, NPCBomb, Bomb, TimerMine,
     TriggerMine, ShuiLei, SheXiangTou, Lock, DropBox, Tree, Bell, YouTong, YouTong2 = 59, Checkpoint, Submarine,
     FanTrap = 64, FaradayShield, DianDeng = 70, FengLing, ZhiShengJi, GodToDieSpot, MercLeaderBunker);

}  // namespace game

#pragma once

#include "game/Prelude.h"

namespace game {

/// The kill camera plays only on an End node.
ENUM(NodeType, Normal, Animator, End);

/// The start-up steps of a node, as flags. Each is the name of its step's class.
ENUM(NodeQueue, InitNPC = 2, PlayCG = 4, CameraMove = 8, InitPlayer = 16, PlayEnterAnim = 32, OpenTaskUI = 64,
     TakeWeapon = 128, PlayerMove = 256, OpenHUDUI = 512, InitNpcDelay = 1024, PlayQTE = 2048);

/// What becomes of a character or prop when the level moves on. Only Delete removes it.
ENUM(NodeHandle, New, Delete, Stay, Modify);

/// None keeps the music that is playing; the others are names of sounds.
ENUM(BGMusic, None, Battle_BG_Rain, Battle_BG_1, Battle_BG_2, Battle_BG_3, Fire_Loop);

ENUM(PlayerModel, DefaultRole);
ENUM(PlayerEnterAnim, None, Jump, Crawl, Buttress, Run, Rope, Enter1, Enter2, Player_crawl);
ENUM(PlayerMoveAnim, Run, Walk, Idle, S_crawl, S_jump01, S_jump02, S_jump03);

ENUM(TaskType, Main, Branch);

/// What a character does at a route point: the class "NPCPointEvent_" + the name.
ENUM(EventType, PlayAnim, NPCInteract, DOAction, SendEvent, SwtchBehavior, ChangePatrolAnim);

/// Who animates first when two characters meet.
ENUM(NPCInteractType, Self, Opposite, Together);

/// The scripted actions of DOAction, by class name.
ENUM(ActionName, DetonateBombs, UnLoadNPC, LoadNPC, TakeBox, DropBox, Dispear, AITurnAround, SwitchBT,
     LetAIPlayAnimation, SwitchAIState, WaitingInteract, SendBox, SetIsDefined, EvacuateSuccess, DropHandGoods, Warning,
     CompleteInteract, UnloadDriver, KillNPC, NPCUseSkill, StopMove, Bucket);

/// The events that SendEvent can raise, by name.
ENUM(PointEventEnum, E1, E2, E3, E4, StartTaskEnterNode, ObjMove);

/// Whether a firing position is taken.
ENUM(PositionState, UnUsed, WillUsed, Used);

}  // namespace game

#pragma once

/// The reminders that call the player back.
namespace game::PushSystem {

/// Schedules tomorrow's, at noon and in the evening.
void RegistPush();

}  // namespace game::PushSystem

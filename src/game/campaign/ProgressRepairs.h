#pragma once

namespace game {

class ChapterController;

/// Closes the gaps in saves from versions that lacked some of today's missions. Each repair does nothing when what it
/// looks for is not there.
namespace ProgressRepairs {

/// The repairs that change stored rows, for the missions to read.
void BeforeReadingProgress(const ChapterController& campaign);
/// The repairs that judge by the missions' own state.
void AfterReadingProgress(const ChapterController& campaign);

}  // namespace ProgressRepairs
}  // namespace game

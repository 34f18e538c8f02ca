#pragma once

namespace host {

/// Names the file descriptor, inherited from the process that started the game, to which a window tells of the
/// frames that it shows.
inline constexpr char kShownFramesVariable[] = "BOWSHOT_SHOWN_FRAMES";

/// When the environment names a descriptor (`kShownFramesVariable`), writes a line to it for each frame that the
/// window swaps in: the steady clock's nanoseconds just after the swap, then what the frame showed, in words parted by
/// spaces: `hub` when the hub's entries take a click (`IsHubTakingClicks`), `welcome` when a newcomer's welcome stands
/// complete, and the name of each window on the screen. `bench` times from these what a player waits for.
void ReportShownFrames();

/// The hub is open, nothing holds the input, and the moment after its opening in which its entries take no click is
/// over.
bool IsHubTakingClicks();

}  // namespace host

#pragma once

namespace host {

/// Keeps the C library's allocator to two arenas: the frame loop's and one for every other thread. The threads beside
/// the frame loop (the built-in server's workers, the table readers at start-up) allocate little and rarely, yet each
/// would be given an arena of its own, which keeps the pages it once touched for the rest of the run: over a long
/// session a dozen such arenas add megabytes that nothing uses. Call it before the first thread starts.
void ShareArenas();

}  // namespace host

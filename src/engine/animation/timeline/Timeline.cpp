/*
 * Gathers the signals of all tracks into one list in order of time, each with its track's index,
 * so that play can send them with a single cursor; the entries point into `tracks`, which must
 * stay unchanged after loading.
 */
#include "engine/animation/timeline/Timeline.h"

namespace engine {

REGISTER_CLASS(Timeline);

void Timeline::OnLoaded() {
    for (int track = 0; track < tracks.Count(); ++track) {
        for (const TimedCall& call : tracks[track].signals) signals_.Add({track, &call});
    }
    signals_.SortBy([](const Signal& signal) { return signal.call->time; });
}

}  // namespace engine

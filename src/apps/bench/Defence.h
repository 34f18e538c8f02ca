#pragma once

namespace host {
class Host;
}

/// The defence battle that the figures measure: the bronze level's busiest wave, its crystal beyond harm.
namespace bench::defence {

/// Enters the bronze defence with its busiest wave as its only node, as the developer tools enter a level, and waits
/// until the wave begins. The wave ends only by its time, not by the score of its kills.
void EnterTheBusiestWave(host::Host& host);
/// Gives the crystal more hit points than any wave can take.
void KeepTheCrystal();
/// How many monsters stand on the field.
int Standing();

}  // namespace bench::defence

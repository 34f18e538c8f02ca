#pragma once

/// The engine's sound classes, which the game's sound headers hold by reference and need no definition of.
namespace engine {

class AudioClip;
class AudioSource;

}  // namespace engine

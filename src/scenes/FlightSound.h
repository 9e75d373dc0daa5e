#pragma once
// The sounds of the flying icons: a source of one clip on an object of its own under the flight's owner,
// played through the mixer's UI group, at the volume all the flights share.

namespace Engine {
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Zuzuvidi {

inline constexpr const char* FlightSpawnClip = "whoosh";
inline constexpr const char* FlightLandClip = "pop";

Engine::AudioSource& AddFlightSound(Engine::GameObject& owner, const char* clip);

}  // namespace Zuzuvidi

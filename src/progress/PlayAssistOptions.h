#pragma once
// The player's assist options, kept with the other settings in the preference store. The slower game plays
// every level at 0.75 of its normal speed: the level's clock, the clients' patience and the cooking all run
// on game time, so the level and its rules stay the same while the player gets a third more real time for
// every tap. Dish shapes mark every topping, in the orders and on its food source, with a shape of its own
// as well as its colour, for players who cannot tell the colours apart. Larger text draws every UI text a
// quarter larger; a text that would then leave its box is shrunk back until it fits.

namespace Engine {
class PreferenceStore;
}

namespace Zuzuvidi::PlayAssists {

// The store key: 1 for on.
inline constexpr const char* SlowGameKey = "Assist_SlowGame";
inline constexpr float SlowGameSpeed = 0.75f;

inline constexpr const char* DishShapesKey = "Assist_DishShapes";

inline constexpr const char* LargerTextKey = "Assist_LargerText";
inline constexpr float LargerTextScale = 1.25f;

bool SlowGame(const Engine::PreferenceStore& store);
void SetSlowGame(Engine::PreferenceStore& store, bool on);
// The factor on the level's time: SlowGameSpeed with the slower game, else 1.
float GameSpeed(const Engine::PreferenceStore& store);

bool DishShapes(const Engine::PreferenceStore& store);
void SetDishShapes(Engine::PreferenceStore& store, bool on);

bool LargerText(const Engine::PreferenceStore& store);
void SetLargerText(Engine::PreferenceStore& store, bool on);
// The factor on every UI text's font size: LargerTextScale with larger text, else 1.
float TextScale(const Engine::PreferenceStore& store);

}  // namespace Zuzuvidi::PlayAssists

/*
 * Reads and writes three on/off switches in the preference store and turns two of them into
 * multipliers. Nothing is cached, so a changed switch shows at the next read, and the setters call
 * no Save().
 */
#include "progress/PlayAssistOptions.h"

#include "engine/store/PreferenceStore.h"

namespace Zuzuvidi::PlayAssists {

bool SlowGame(const Engine::PreferenceStore& store) {
    // Only an exact 1 counts as on; a missing entry or a stray 2 reads as off.
    return store.GetInt(SlowGameKey, 0) == 1;
}

void SetSlowGame(Engine::PreferenceStore& store, bool on) {
    store.SetInt(SlowGameKey, on ? 1 : 0);
}

float GameSpeed(const Engine::PreferenceStore& store) {
    return SlowGame(store) ? SlowGameSpeed : 1.0f;
}

bool DishShapes(const Engine::PreferenceStore& store) {
    return store.GetInt(DishShapesKey, 0) == 1;
}

void SetDishShapes(Engine::PreferenceStore& store, bool on) {
    store.SetInt(DishShapesKey, on ? 1 : 0);
}

bool LargerText(const Engine::PreferenceStore& store) {
    return store.GetInt(LargerTextKey, 0) == 1;
}

void SetLargerText(Engine::PreferenceStore& store, bool on) {
    store.SetInt(LargerTextKey, on ? 1 : 0);
}

float TextScale(const Engine::PreferenceStore& store) {
    return LargerText(store) ? LargerTextScale : 1.0f;
}

}  // namespace Zuzuvidi::PlayAssists

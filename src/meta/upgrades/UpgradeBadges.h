#pragma once
// The small views of the upgrade shop:
// - UpgradePropertyView: a property's old and new value in the buy window ("4" -> "3").
// - UpgradeItemNotify: the new-item badge of a tile, on while the item is unlocked and its badge was never
//   seen; seen means the shop closed while it was on ("UpgrdNotify" + item name := 1).
// - NewUpgradeNotification: a badge elsewhere on the map (the upgrade button) for the levels at which new
//   upgrades come; on while one of the levels reached was never reset ("UpgradeNotification" + restaurant
//   + level := 1 once reset).

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class PreferenceStore;
class Text;
}  // namespace Engine

namespace Zuzuvidi {

class ProgressManager;
class UpgradeShopItem;

class UpgradePropertyView : public Engine::Component {
public:
    std::array<Engine::Text*, 2> _numLabels{};

    void Show(int oldValue, int newValue);
    void Hide();
};

class UpgradeItemNotify : public Engine::Component {
public:
    static constexpr const char* Key = "UpgrdNotify";
    Engine::GameObject* _image = nullptr;

    void Construct(Engine::Container& container) override;
    void Check(const UpgradeShopItem& shopItem, int currentLvl);
    void Hide();
    void OnDisable() override;
    bool IsOn() const { return _isEnabled; }

private:
    void SetOn(bool on);

    Engine::PreferenceStore* _store = nullptr;
    bool _isEnabled = false;
    std::string _itemName;
};

class NewUpgradeNotification : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "UpgradeNotification";
    int _restNum = 1;
    std::vector<int> _levels;  // ascending
    Engine::Button* _resetBtn = nullptr;
    Engine::GameObject* _image = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void ResetNotification();

private:
    std::string EntryKey(int level) const;

    ProgressManager* _progressManager = nullptr;
    Engine::Subscription _reset;
    int _levelNum = 0;
};

}  // namespace Zuzuvidi

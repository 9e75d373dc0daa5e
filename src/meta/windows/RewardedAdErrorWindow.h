#pragma once
// Says that no ad can be shown now (the device has no network); closed by its button or the back key.

#include "meta/windows/BaseWindow.h"

namespace Zuzuvidi::UI {

class RewardedAdErrorWindow : public BaseWindow {};

}  // namespace Zuzuvidi::UI

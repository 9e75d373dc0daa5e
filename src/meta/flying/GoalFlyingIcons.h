#pragma once
// The goal icons of the levels whose goal counts clients served or dishes delivered: the base flight as it
// is, one component each so a scene names which goal's icon it shows.

#include "meta/flying/BaseFlyingIcon.h"

namespace Zuzuvidi::UI {

class FlyingClients : public BaseFlyingIcon {};

class FlyingOrders : public BaseFlyingIcon {};

}  // namespace Zuzuvidi::UI

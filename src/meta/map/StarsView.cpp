/*
 * Walks the row once, switching a star on before its shine pulses; zero or a negative count
 * darkens the row, a count past its end lights all of it.
 */
#include "meta/map/StarsView.h"

#include "engine/GameObject.h"
#include "meta/map/MapCounterPulse.h"

namespace Zuzuvidi {

void StarsView::Show(int num) {
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        const bool lit = static_cast<int>(i) < num;
        if (_stars[i].object != nullptr) {
            _stars[i].object->SetActive(lit);
        }
        if (lit && _stars[i].shine != nullptr) {
            _stars[i].shine->Pulse();
        }
    }
}

}  // namespace Zuzuvidi

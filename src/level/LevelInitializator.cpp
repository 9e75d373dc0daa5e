#include "level/LevelInitializator.h"

namespace Zuzuvidi {

void LevelInitializator::Update() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    for (IInitializable* initializable : _initializables) {
        initializable->Initialize();
    }
    LevelInitHandler.Invoke();
}

}  // namespace Zuzuvidi

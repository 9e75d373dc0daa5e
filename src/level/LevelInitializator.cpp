#include "level/LevelInitializator.h"

namespace Zuzuvidi {

void LevelInitializator::Start() {
    for (IInitializable* initializable : _initializables) {
        initializable->Initialize();
    }
    LevelInitHandler.Invoke();
}

}  // namespace Zuzuvidi

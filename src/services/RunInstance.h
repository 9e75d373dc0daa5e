#pragma once
// The run-wide controllers that are reached through a static `Instance` rather than injection: the first one
// created registers itself, a later duplicate destroys its own object, and the slot is cleared when the
// registered one is destroyed (so a new run or test starts clean).

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Zuzuvidi {

template <typename T>
class RunInstance {
public:
    static T* Instance() { return _instance; }

protected:
    // Returns false when another instance already exists (this one's object is then destroyed).
    bool RegisterInstance(T& self) {
        if (_instance && _instance != &self) {
            Engine::Log::Warning(Engine::Log::Cat("Duplicate ", self.Name(), " destroyed"));
            self.GetScene().Destroy(self.GetGameObject());
            return false;
        }
        _instance = &self;
        return true;
    }
    void UnregisterInstance(T& self) {
        if (_instance == &self) {
            _instance = nullptr;
        }
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace Zuzuvidi

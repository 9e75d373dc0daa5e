#pragma once
// Implemented by components of pooled objects (the client walker): told each time the object is handed out,
// and able to send the object back themselves.

#include <functional>

namespace Zuzuvidi::Pool {

class IPooledObject {
public:
    virtual ~IPooledObject() = default;

    // Run when the object sends itself back (for implementations that announce it).
    std::function<void()> ReturnToPoolHandler;

    // Called by the pooler each time the object is handed out, after it was activated.
    virtual void OnObjectSpawn() = 0;
    // The object sends itself back to its pool.
    virtual void ReturnToPool() = 0;
};

}  // namespace Zuzuvidi::Pool

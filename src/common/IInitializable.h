#pragma once

namespace Zuzuvidi {

// A component that a scene's initialiser sets up, in list order, once the scene's services are in place.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;

protected:
    IInitializable() = default;
    IInitializable(const IInitializable&) = default;
    IInitializable& operator=(const IInitializable&) = default;
};

}  // namespace Zuzuvidi

#pragma once
// The open windows of one scene, in the order they opened: the topmost one is drawn over the others and is
// the only one that answers the back key, so the key closes one window at a time.

#include <string>
#include <vector>

namespace Engine {
class Container;
}

namespace Zuzuvidi::UI {

class BaseWindow;

class WindowStack {
public:
    // The stack of the scene whose container this is, made on first use.
    static WindowStack& Of(Engine::Container& sceneContainer);

    void Push(BaseWindow& window);
    void Remove(BaseWindow& window);
    BaseWindow* Top() const { return _open.empty() ? nullptr : _open.back(); }
    bool IsTop(const BaseWindow& window) const { return Top() == &window; }
    bool Empty() const { return _open.empty(); }
    std::size_t Count() const { return _open.size(); }
    // The topmost open window's name, or "none".
    std::string TopName() const;

    // The back key goes to one window per frame: the first to claim it in a frame gets it.
    bool ClaimBackKey(long long frame);

private:
    std::vector<BaseWindow*> _open;
    long long _backKeyFrame = -1;
};

}  // namespace Zuzuvidi::UI

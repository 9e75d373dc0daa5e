#pragma once
// The settings of one client type (a configuration asset): patience, tip, whether it may get an extra dish
// and whether it accepts any dish.

namespace Zuzuvidi {

class ClientBehaviour {
public:
    struct Init {
        bool OnlyOneOrder = false;
        float WaitingTime = 30.0f;
        int Tips = 0;
        bool AnyOrder = false;
        bool HideOrder = false;
        float HideAfterTime = 0.0f;
    };

    ClientBehaviour() : ClientBehaviour(Init{}) {}
    explicit ClientBehaviour(Init init)
        : _onlyOneOrder(init.OnlyOneOrder),
          _waitingTime(init.WaitingTime),
          _tips(init.Tips),
          _anyOrder(init.AnyOrder),
          _hideOrder(init.HideOrder),
          _hideAfterTime(init.HideAfterTime) {}

    // Never gets an extra dish when the level's dishes are dealt.
    bool OnlyOneOrder() const { return _onlyOneOrder; }
    // Base patience in seconds.
    float WaitingTime() const { return _waitingTime; }
    int Tips() const { return _tips; }
    // Accepts any dish that is not forbidden.
    bool AnyOrder() const { return _anyOrder; }
    // Authored for hiding the order after a while; not used in play.
    bool HideOrder() const { return _hideOrder; }
    float HideAfterTime() const { return _hideAfterTime; }

private:
    bool _onlyOneOrder;
    float _waitingTime;
    int _tips;
    bool _anyOrder;
    bool _hideOrder;
    float _hideAfterTime;
};

}  // namespace Zuzuvidi

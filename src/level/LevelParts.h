#pragma once
// What the level asks of the parts built on it: the clients, the goal counters and the money counter. They
// live in folders above the level's own, so the level knows them only through these.

namespace Zuzuvidi {

// The clients of the level (the clients group; a scene binds it under this interface as well).
class ILevelClients {
public:
    virtual ~ILevelClients() = default;
    virtual int ClientsLeft() const = 0;
    // More clients for a continue after losing.
    virtual void AddClients(int newClients) = 0;
};

// The counter of one goal kind; the level initialises only the one of its configuration's goal.
class ILevelGoalCounter {
public:
    virtual ~ILevelGoalCounter() = default;
    virtual void Initialize() = 0;
};

// The money earned in the level so far.
class ILevelMoney {
public:
    virtual ~ILevelMoney() = default;
    virtual int Money() const = 0;
};

}  // namespace Zuzuvidi

#pragma once
// The level's client scheduler. At initialisation it decides from the level configuration the type of every
// client, how many dishes each orders and which; it then fills the client positions one after another,
// refills a position the level's time between clients after its client leaves, keeps the counts of clients
// and dishes, finds the client a finished dish should go to, adds clients on a continue and reports when the
// last client has gone. Everything runs in scaled game time, so a time scale of 0 freezes the schedule.

#include <vector>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "level/LevelParts.h"
#include "level/config/LevelConfig.h"

namespace Zuzuvidi {
struct LevelEvents;

class Client;
class IPatienceAssist;
class ClientBehaviour;
class Level;

class ClientsGroup : public Engine::Component, public IInitializable, public ILevelClients {
public:
    // The last client of the level has gone (none left to come, nobody waiting with an order).
    Engine::Event<> AllClientsLeftHandler;
    // A client left without being fully served.
    Engine::Event<> ClientLeftHandler;
    // Clients were added by a continue.
    Engine::Event<> ClientAddHandler;
    // A client received its last dish.
    Engine::Event<Client&> ClientServicedHandler;
    // A client received a dish.
    Engine::Event<Client&, DishEnum> ClientTakeDishHandler;
    // A client position received a new client with its orders.
    Engine::Event<Client&> ClientReadyHandler;
    // A client ran out of patience.
    Engine::Event<Client&> ClientUnservicedHandler;
    // A client received a dish (fired before ClientTakeDishHandler).
    Engine::Event<Client&> OrderTakenHandler;
    // A client received a dish (daily quests).
    Engine::Event<DishEnum> OnDishQuestProgressHandler;

    // Scene set-up: the client positions in filling order, the behaviour of each client type and the dishes
    // that clients accepting any dish still refuse.
    void SetClients(std::vector<Client*> clients) { _clients = std::move(clients); }
    void SetClientBehaviour(ClientType type, const ClientBehaviour& behaviour) {
        _clientBehaviours.SetValue(type, &behaviour);
    }
    void SetForbiddenOrders(std::vector<DishEnum> forbidden) { _forbiddenOrders = std::move(forbidden); }

    void Construct(Engine::Container& container) override;
    // Reads the configuration from the scene's Level.
    void Initialize() override;
    // The same with a given configuration (kept by reference: it must outlive the scheduler).
    void Initialize(const LevelConfig& config);

    // The most impatient active client who can take the dish; null when nobody can.
    Client* GetClientForOrder(DishEnum dish);
    // A continue: the last `newClients` clients of the level come again.
    void AddClients(int newClients) override;
    // The cake booster and the Happy client: every position's patience is refilled.
    void UseCake();
    void ApplyHappyEffect();
    // The Tumblo cake: the first waiting client with orders whose patience ratio is above the minimum loses a
    // third of its patience. False when nobody qualifies.
    bool TryUseCake(float minWaitingProgress);
    void AllClientsLeft();

    int ClientsLeft() const override { return _clientsLeft; }
    int ClientsServiced() const { return _clientsServiced; }
    int DishesLeft() const { return _dishesLeft; }
    int DishesReceived() const { return _dishesReceived; }
    int ClientIndex() const { return _clientIndex; }
    int clientNum() const { return _config ? _config->ClientNum() : 0; }
    int additionalWaitingTime() const { return _config ? _config->AddWaitingTime() : 0; }
    bool NoClients() const { return _clientIndex >= clientNum(); }

    // The configuration in play (null before Initialize).
    const LevelConfig* Config() const { return _config; }
    const std::vector<Client*>& Clients() const { return _clients; }
    // The decisions taken at initialisation: type and dish count of every client, and the dish sequence.
    const std::vector<ClientType>& ClientTypes() const { return _clientTypes; }
    const std::vector<int>& DishPerClient() const { return _dishPerClient; }
    const std::vector<DishEnum>& Dishes() const { return _dishes; }

private:
    void SetClientIndex(int index);
    void DecideClientTypes();
    void DecideDishes();
    Engine::Routine UpdateClients();
    Engine::Routine UpdateClientWithDelay(Client* client);
    void StartScheduling();
    void UpdateClient(Client& client);
    bool NoClientsThere();
    bool AnyPositionHasOrders() const;
    void OnDishTaken(Client& client, DishEnum dish);
    void OnClientGoAway(Client& client);
    void OnDishSkipped(Client& client);
    bool OwnsPosition(const Client& client) const;
    float BonusWaitingTime() const;

    Level* _level = nullptr;
    const IPatienceAssist* _patienceAssist = nullptr;
    LevelEvents* _events = nullptr;
    const LevelConfig* _config = nullptr;

    std::vector<Client*> _clients;
    EnumedArray<const ClientBehaviour*, ClientType> _clientBehaviours =
        EnumedArray<const ClientBehaviour*, ClientType>::Create();
    std::vector<DishEnum> _forbiddenOrders;

    std::vector<DishEnum> _dishes;
    int _timeBetweenClients = 0;
    int _clientIndex = 0;
    int _dishIndex = 0;
    std::vector<int> _dishPerClient;
    std::vector<ClientType> _clientTypes;
    std::vector<Client*> _sortedClients;
    int _clientsLeft = 0;
    int _clientsServiced = 0;
    int _dishesLeft = 0;
    int _dishesReceived = 0;
    bool _nextClientIsInstant = false;
    // The clients-over notice is given once per run-out of clients (a continue starts a new one).
    bool _allClientsLeftRaised = false;
    Engine::RoutineId _scheduling = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi

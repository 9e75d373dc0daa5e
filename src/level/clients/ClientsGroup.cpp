/*
 * Runs the flow of clients through a fixed set of counter positions for one level. Initialize
 * deals a type and a number of dishes to each client in the queue, then a routine fills the
 * positions one after another; from then on a served or departed client has its position refilled
 * after a delay. _clientIndex and _dishIndex mark how far the queue and the dish sequence are used
 * up. When the queue is used up and no position has orders, AllClientsLeftHandler is raised, and
 * not again until AddClients moves the index back and reopens the flow.
 */
#include "level/clients/ClientsGroup.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/ClientEffects.h"

namespace Zuzuvidi {

namespace {
// Clients of one special type are spread this many places apart.
constexpr int SpecialClientSpacing = 4;
}  // namespace

void ClientsGroup::Construct(Engine::Container& container) {
    // Optional: a group can be initialised from a configuration given to it instead of the level's.
    _level = container.TryGet<Level>();
    // Optional: without an assistant nobody waits longer.
    _patienceAssist = container.TryGet<IPatienceAssist>();
    _events = &container.Get<LevelEvents>();
}

void ClientsGroup::Initialize() {
    if (!_level || !_level->HasConfig()) {
        Engine::Log::Error("ClientsGroup: no level configuration to initialise from");
        return;
    }
    Initialize(_level->Config());
}

void ClientsGroup::Initialize(const LevelConfig& config) {
    _config = &config;
    _timeBetweenClients = config.TimeBetweenClients();
    _clientIndex = 0;
    _dishIndex = 0;
    _nextClientIsInstant = false;
    _allClientsLeftRaised = false;

    // The order matters: dealing dishes looks up each client's type, and the schedule reads both
    // lists.
    DecideClientTypes();
    DecideDishes();
    StartScheduling();

    _clientsLeft = config.ClientNum();
    _dishesReceived = 0;
    _clientsServiced = 0;
    _dishesLeft = static_cast<int>(config.Dishes().size());

    // Drops the handlers of an earlier call; otherwise a second initialisation would count each
    // dish twice.
    _subscriptions.Clear();
    for (Client* client : _clients) {
        _subscriptions += client->SkipDishHandler.Subscribe([this](Client& c) { OnDishSkipped(c); });
        client->SetForbiddenOrders(_forbiddenOrders);
    }
    _subscriptions +=
        _events->TakeDishHandler.Subscribe([this](Client& c, DishEnum dish) { OnDishTaken(c, dish); });
    _subscriptions += _events->GoAwayHandler.Subscribe([this](Client& c) { OnClientGoAway(c); });
}

void ClientsGroup::DecideClientTypes() {
    const int count = _config->ClientNum();
    if (!_config->ClientTypesList.empty()) {
        _clientTypes = _config->ClientTypesList;
        if (static_cast<int>(_clientTypes.size()) != count) {
            Engine::Log::Error(Engine::Log::Cat("ClientsGroup: [", _config->Name(), "] ClientTypesList has ",
                                                _clientTypes.size(), " entries for ", count,
                                                " clients; missing ones are Regular"));
            _clientTypes.resize(static_cast<std::size_t>(std::max(count, 0)), ClientType::Regular);
        }
        return;
    }
    _clientTypes.assign(static_cast<std::size_t>(std::max(count, 0)), ClientType::Regular);
    if (count <= 0) {
        return;
    }
    for (int type = 1; type < EnumCount<ClientType>; ++type) {
        int toPlace = _config->ClientTypes().GetValue(type);
        if (toPlace <= 0) {
            continue;
        }
        // For example, 3 clients of a type among 10 free places, starting at 7: 7, then 11 wraps
        // to 1, then 5. A taken place moves the search on by one.
        int p = GetRandom().Range(0, count);
        int failedProbes = 0;
        while (toPlace > 0) {
            if (_clientTypes[static_cast<std::size_t>(p)] == ClientType::Regular) {
                _clientTypes[static_cast<std::size_t>(p)] = static_cast<ClientType>(type);
                --toPlace;
                failedProbes = 0;
                p += SpecialClientSpacing;
            } else {
                ++p;
                ++failedProbes;
            }
            p %= count;
            // More than count failures in a row means that every place has been tried and none is
            // Regular any more.
            if (failedProbes > count) {
                Engine::Log::Error("Cant add all clients");
                break;
            }
        }
    }
}

void ClientsGroup::DecideDishes() {
    const int count = _config->ClientNum();
    _dishes = _config->Dishes();
    if (_config->Randomize()) {
        GetRandom().ShuffleByRandomKeys(_dishes);
    }
    _dishPerClient.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (count <= 0) {
        return;
    }
    const int dishCount = static_cast<int>(_dishes.size());
    // Divided as double so that a fraction over the limit counts too: 7 dishes for 2 clients are
    // 3.5, not 3. When the limit is exceeded, all the counts stay 0.
    if (static_cast<double>(dishCount) / count > MaxOrdersForClient) {
        Engine::Log::Error(std::string(TooManyOrdersLog) + _config->Name());
        return;
    }
    std::fill(_dishPerClient.begin(), _dishPerClient.end(), dishCount / count);

    // With 10 dishes and 4 clients everyone starts with 2 and the remaining 2 go to the first
    // clients that may take one more, giving 3, 3, 2, 2.
    int remainder = dishCount % count;
    int index = 0;
    int skippedInARow = 0;
    while (remainder > 0) {
        const ClientBehaviour* behaviour =
            _clientBehaviours.GetValue(_clientTypes[static_cast<std::size_t>(index)]);
        int& dishes = _dishPerClient[static_cast<std::size_t>(index)];
        if ((!behaviour || !behaviour->OnlyOneOrder()) && dishes <= MaxOrdersForClient - 1) {
            ++dishes;
            --remainder;
            skippedInARow = 0;
        } else if (++skippedInARow >= count) {
            // Every client is full or takes one dish only: going round again would never end.
            Engine::Log::Error(Engine::Log::Cat("ClientsGroup: [", _config->Name(), "] ", remainder,
                                                " dishes fit no client and are not ordered"));
            break;
        }
        index = (index + 1) % count;
    }
    if (!_config->NotRandomizeOrdersCount()) {
        GetRandom().ShuffleByRandomKeys(_dishPerClient);
    }
}

void ClientsGroup::StartScheduling() {
    // At most one schedule may run: AddClients restarts it while the old one may still be waiting,
    // and two would fill positions side by side.
    if (_scheduling != 0) {
        StopRoutine(_scheduling);
    }
    _scheduling = StartRoutine(UpdateClients());
}

Engine::Routine ClientsGroup::UpdateClients() {
    if (NoClientsThere()) {
        co_return;
    }
    // A copy: the positions are fixed for the level, but the routine must not see the list change under it.
    const std::vector<Client*> positions = _clients;
    for (Client* client : positions) {
        // The instant flag is cleared only when UpdateClient really brings a client, so after a
        // continue busy positions are passed without delay until a free one is found.
        const bool instant = _clientIndex == 0 || _nextClientIsInstant;
        co_await Engine::WaitSeconds(instant ? 0.0 : static_cast<double>(_timeBetweenClients));
        UpdateClient(*client);
        if (NoClientsThere()) {
            co_return;
        }
    }
}

Engine::Routine ClientsGroup::UpdateClientWithDelay(Client* client) {
    co_await Engine::WaitSeconds(static_cast<double>(_timeBetweenClients));
    UpdateClient(*client);
}

void ClientsGroup::UpdateClient(Client& client) {
    // A position with orders is left alone, so several delayed refills may aim at the same one.
    if (!_config || _clientIndex >= clientNum() || client.OrdersCount() > 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(std::max(_clientIndex, 0));
    const ClientType type = _clientTypes[index];
    const ClientBehaviour* behaviour = _clientBehaviours.GetValue(type);
    if (!behaviour) {
        behaviour = _clientBehaviours.GetValue(ClientType::Regular);
    }
    if (!behaviour) {
        Engine::Log::Error(Engine::Log::Cat("ClientsGroup: no behaviour for client type ", EnumName(type)));
        return;
    }
    const float base = behaviour->WaitingTime() + static_cast<float>(_config->AddWaitingTime());
    // Must come before AddOrder, which fills the timer from the waiting time set here. With a base
    // of 30 + 5 seconds and a bonus of 0.2 the client waits 35 + 7 = 42 seconds.
    client.ApplyBehaviour(type, *behaviour, base + base * BonusWaitingTime());

    for (int i = 0; i < _dishPerClient[index]; ++i) {
        if (_dishIndex >= static_cast<int>(_dishes.size())) {
            // Clients added by a continue may want more dishes than the sequence has left: start it again.
            if (_dishes.empty()) {
                break;
            }
            _dishIndex = 0;
        }
        client.AddOrder(_dishes[static_cast<std::size_t>(_dishIndex)]);
        ++_dishIndex;
    }
    ClientReadyHandler(client);
    // Moved on after the orders are given, so for the last client the end check still finds a
    // position with orders.
    SetClientIndex(_clientIndex + 1);
    _nextClientIsInstant = false;
}

void ClientsGroup::SetClientIndex(int index) {
    _clientIndex = index;
    if (_clientIndex >= clientNum() && !AnyPositionHasOrders()) {
        AllClientsLeft();
    }
}

bool ClientsGroup::AnyPositionHasOrders() const {
    // Uses the count that drops on arrival, so a dish in flight still keeps its client in play.
    return std::any_of(_clients.begin(), _clients.end(),
                       [](const Client* c) { return c->OrdersCount() > 0; });
}

// True means that the queue is used up, not that the counter is empty: clients may still be
// waiting for dishes. Asking also raises the end when no orders are left, so the call has a side
// effect.
bool ClientsGroup::NoClientsThere() {
    if (_clientIndex < clientNum()) {
        return false;
    }
    if (!AnyPositionHasOrders()) {
        AllClientsLeft();
    }
    return true;
}

void ClientsGroup::AllClientsLeft() {
    // Several paths notice the end (the last dish, the last client walking off, the schedule): tell once.
    if (_allClientsLeftRaised) {
        return;
    }
    _allClientsLeftRaised = true;
    AllClientsLeftHandler();
}

bool ClientsGroup::OwnsPosition(const Client& client) const {
    return std::find(_clients.begin(), _clients.end(), &client) != _clients.end();
}

void ClientsGroup::OnDishTaken(Client& client, DishEnum dish) {
    if (!OwnsPosition(client)) {
        return;
    }
    --_dishesLeft;
    ++_dishesReceived;
    OrderTakenHandler(client);
    ClientTakeDishHandler(client, dish);
    Engine::Log::Info(Engine::Log::Cat("Dish sended to client ", EnumName(dish)));
    OnDishQuestProgressHandler(dish);
    // Client::Take has already counted the dish off, so 0 here means this was the last one.
    if (client.OrdersCount() > 0) {
        return;
    }
    --_clientsLeft;
    ++_clientsServiced;
    ClientServicedHandler(client);
    if (!NoClientsThere()) {
        StartRoutine(UpdateClientWithDelay(&client));
    }
}

void ClientsGroup::OnClientGoAway(Client& client) {
    if (!OwnsPosition(client)) {
        return;
    }
    // The count is not touched here: Client::Leave raises SkipDishHandler right afterwards and
    // OnDishSkipped takes the client off.
    ClientUnservicedHandler(client);
    StartRoutine(UpdateClientWithDelay(&client));
}

void ClientsGroup::OnDishSkipped(Client& client) {
    if (client.OrdersCount() > 0) {
        return;
    }
    --_clientsLeft;
    ClientLeftHandler();
    if (!NoClientsThere()) {
        StartRoutine(UpdateClientWithDelay(&client));
    }
}

Client* ClientsGroup::GetClientForOrder(DishEnum dish) {
    _sortedClients = _clients;
    // The client with the lowest patience ratio comes first, and equal ratios keep the order of
    // the positions: with 0.7, 0.3 and 0.3 the second position is asked first. Sorting a copy
    // leaves the order for the schedule unchanged.
    std::stable_sort(_sortedClients.begin(), _sortedClients.end(),
                     [](const Client* a, const Client* b) { return a->Progress() < b->Progress(); });
    for (Client* client : _sortedClients) {
        // Only a client at the counter takes a dish (not one still walking in with its order).
        if (client->IsWaiting() && client->GetGameObject().ActiveInHierarchy() &&
            client->IsCanTakeOrder(dish)) {
            return client;
        }
    }
    return nullptr;
}

void ClientsGroup::AddClients(int newClients) {
    // No clients to add (a level authored without continue clients) still restarts the schedule, which then
    // reports at once that the clients are over, so the outcome is judged again instead of the level hanging.
    if (!_config || newClients < 0) {
        return;
    }
    // More clients than the level has reuse its first client again rather than reading before the lists.
    SetClientIndex(std::max(_clientIndex - newClients, 0));
    // The index has just moved back, so the last entries of the queue are played again: with 10
    // clients done and 3 added it goes to 7, and entries 7 to 9 give the types and dish counts.
    _nextClientIsInstant = true;
    _clientsLeft += newClients;
    // Cleared after the index moved and before the schedule starts, so with 0 clients added it is
    // the schedule that raises the end again.
    _allClientsLeftRaised = false;
    if (_dishIndex >= static_cast<int>(_dishes.size())) {
        _dishIndex = 0;
        GetRandom().ShuffleByRandomKeys(_dishes);
    }
    ClientAddHandler();
    StartScheduling();
}

void ClientsGroup::UseCake() {
    for (Client* client : _clients) {
        client->UpProgress();
    }
}

void ClientsGroup::ApplyHappyEffect() {
    UseCake();
}

bool ClientsGroup::TryUseCake(float minWaitingProgress) {
    for (Client* client : _clients) {
        if (client->IsWaiting() && client->OrdersCount() > 0 && client->Progress() > minWaitingProgress) {
            _events->ClientTakeTumbloCakeHandler(*client);
            // Takes a third of the full patience, not of what is left: with 30 seconds, 24 becomes
            // 14. A ratio under a third ends below zero, the point at which Client::Update makes a
            // client leave.
            client->SetTimer(client->Timer() - client->WaitingTime() / 3.0f);
            return true;
        }
    }
    return false;
}

float ClientsGroup::BonusWaitingTime() const {
    return _patienceAssist ? _patienceAssist->GetBonusWaitingTime() : 0.0f;
}

}  // namespace Zuzuvidi

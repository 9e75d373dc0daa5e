#pragma once
// The bot's kitchen reasoning: from what a player sees (KitchenObservation) it lists the taps worth making
// now, best first. Dishes are served to the most impatient client who wants them; dishes are built on the
// station that serves them, component by component, in the slot the next component will actually land in
// (a station puts a component into its first slot that makes a dish with it); patties are started only when
// there will be room to pass them on, picked up before they burn, and burnt or unwanted food is thrown away
// when it blocks the kitchen, unless the level forbids the trash.

#include <string>
#include <vector>

#include "scenes/bot/KitchenObservation.h"

namespace Zuzuvidi::Bot {

struct PlanOptions {
    // How many of the most impatient clients' orders are planned for (0: every client's). Serving a ready
    // dish is always considered, whoever wants it.
    int planClients = 0;
};

enum class ActionKind {
    Serve,   // tap a ready slot of a serving station: the dish flies to a client
    Add,     // tap a food source
    Pickup,  // tap a ready slot of a feeding station: the item moves on to the next station
    Trash,   // double tap a slot: its content goes to the trash
};

struct Action {
    ActionKind kind = ActionKind::Serve;
    int slot = -1;    // Serve, Pickup, Trash
    int source = -1;  // Add
    // Lower is more urgent.
    float priority = 0.0f;
    // Why the planner wants it, for a reader debugging a plan (a literal: planning allocates no text).
    const char* why = "";
};

std::vector<Action> Plan(const KitchenObservation& kitchen, const PlanOptions& options);

}  // namespace Zuzuvidi::Bot

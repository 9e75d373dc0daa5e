#pragma once
// The berries a won level pays: the money taken in the level, the level's reward and the assistant's bonus,
// doubled while the masters help. Summed wide and capped at the largest int, so content or a bonus near the
// top cannot wrap the payout round to a debt; the wallet then caps it at the currency's limit.

namespace Zuzuvidi {

int WinBerries(int money, int reward, int assistBonus, bool mastersDouble);

}  // namespace Zuzuvidi

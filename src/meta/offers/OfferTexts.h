#pragma once
// The small text forms of the offers' windows.

#include <string>
#include <vector>

namespace Zuzuvidi::RavavudOzivizsOffer {

// The keys the offers look up themselves (the layouts name the others).
std::vector<std::string> TextKeys();
// The text with every "{count}" replaced by the number.
std::string ReplaceCount(std::string text, int count);
// "stock/limit", e.g. "12/25".
inline std::string StockText(int stock, int limit) {
    return std::to_string(stock) + "/" + std::to_string(limit);
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer

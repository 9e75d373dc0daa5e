// A structure-aware mutator for the JSON formats: most mutations parse the input and change one node of the
// document (a value of another type or at a range's edge, a member dropped, renamed to a key the format
// uses, or copied from elsewhere, an element repeated, a value wrapped deeper), so the readers' field checks
// are reached instead of stopping at the first syntax error. The rest are libFuzzer's own byte mutations,
// which keep exercising the syntax errors.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

// Every node of the document, parents before children.
void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_object() || node.is_array()) {
        for (auto& child : node) {
            Collect(child, nodes);
        }
    }
}

// Member names seen in the document, to rename others to (a duplicate or a field of another record).
void Keys(const Json& node, std::vector<std::string>& keys) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            keys.push_back(key);
            Keys(value, keys);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            Keys(child, keys);
        }
    }
}

Json EdgeValue(std::mt19937& random) {
    switch (random() % 14) {
        case 0:
            return nullptr;
        case 1:
            return true;
        case 2:
            return 0;
        case 3:
            return -1;
        case 4:
            return std::numeric_limits<std::int64_t>::max();
        case 5:
            return std::numeric_limits<std::int64_t>::min();
        case 6:
            return std::numeric_limits<std::uint64_t>::max();
        case 7:
            return 1e308;
        case 8:
            return -0.5;
        case 9:
            return 2147483648.0;
        case 10:
            return "";
        case 11:
            return std::string(300, 'x');
        case 12:
            return Json::array();
        default:
            return Json::object();
    }
}

void MutateNode(Json& document, std::mt19937& random) {
    std::vector<Json*> nodes;
    Collect(document, nodes);
    Json& node = *nodes[random() % nodes.size()];
    switch (random() % 7) {
        case 0:
            node = EdgeValue(random);
            break;
        case 1:  // a number nudged to a neighbour, or a text turned into a number
            if (node.is_number_integer()) {
                // Wraps at the ends of the range (modular since C++20), so the largest numbers turn over.
                const auto value = static_cast<std::uint64_t>(node.get<std::int64_t>());
                node = static_cast<std::int64_t>(value + random() % 3 - 1);
            } else if (node.is_number_float()) {
                node = -node.get<double>();
            } else if (node.is_string()) {
                node = static_cast<int>(random() % 100);
            } else {
                node = EdgeValue(random);
            }
            break;
        case 2:  // a member dropped or an element removed
            if (node.is_object() && !node.empty()) {
                auto it = node.begin();
                std::advance(it, static_cast<long>(random() % node.size()));
                node.erase(it.key());
            } else if (node.is_array() && !node.empty()) {
                node.erase(node.begin() + static_cast<long>(random() % node.size()));
            }
            break;
        case 3:  // a member renamed to another key of the format
            if (node.is_object()) {
                std::vector<std::string> keys;
                Keys(document, keys);
                if (!keys.empty()) {
                    node[keys[random() % keys.size()]] = EdgeValue(random);
                }
            }
            break;
        case 4:  // an element repeated many times
            if (node.is_array() && !node.empty()) {
                const Json copy = node[random() % node.size()];
                const int times = 1 + static_cast<int>(random() % 64);
                for (int i = 0; i < times; ++i) {
                    node.push_back(copy);
                }
            }
            break;
        case 5:  // a value wrapped a level deeper
            node = random() % 2 ? Json::array({node}) : Json{{"value", node}};
            break;
        default:  // a subtree copied over another
            node = *nodes[random() % nodes.size()];
            break;
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::mt19937 random(seed);
    if (random() % 4 != 0) {
        Json document = Json::parse(data, data + size, nullptr, false);
        if (!document.is_discarded()) {
            const int rounds = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < rounds; ++i) {
                MutateNode(document, random);
            }
            const std::string text =
                document.dump(random() % 2 ? 1 : -1, ' ', false, Json::error_handler_t::replace);
            if (text.size() <= maxSize) {
                std::memcpy(data, text.data(), text.size());
                return text.size();
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

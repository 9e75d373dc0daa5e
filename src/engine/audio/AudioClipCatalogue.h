#pragma once
// The length of every sound clip by name, so a clip played once ends on time without asking the device.
// The window backend fills it from the sound files; tests set lengths directly.

#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

class AudioClipCatalogue {
public:
    void SetLength(const std::string& clip, double seconds) { _lengths[clip] = seconds < 0 ? 0 : seconds; }
    std::optional<double> Length(const std::string& clip) const {
        auto it = _lengths.find(clip);
        if (it == _lengths.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool Has(const std::string& clip) const { return _lengths.count(clip) != 0; }

private:
    std::unordered_map<std::string, double> _lengths;
};

}  // namespace Engine

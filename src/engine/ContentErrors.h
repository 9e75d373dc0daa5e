#pragma once
// Collects the problems found while loading or validating content, each naming the file, the field and the
// rule broken, e.g. "Content: [restaurants/1.json] levels[3].dishes: 13 dishes for 4 clients".

#include <string>
#include <vector>

namespace Engine {

struct ContentError {
    std::string file;   // address relative to the content root, e.g. "restaurants/1.json"
    std::string field;  // path inside the file, e.g. "levels[3].dishes"; empty for the whole file
    std::string rule;   // what is wrong, with the value at fault
    std::string subsystem = "Content";  // the prefix of the message, e.g. "Settings" for the settings files

    std::string ToString() const {
        std::string text = subsystem + ": [" + file + "]";
        if (!field.empty()) {
            text += " " + field;
        }
        return text + ": " + rule;
    }
};

class ContentErrors {
public:
    ContentErrors() = default;
    // Errors added later carry this prefix instead of "Content".
    explicit ContentErrors(std::string subsystem) : _subsystem(std::move(subsystem)) {}

    void Add(std::string file, std::string field, std::string rule) {
        _errors.push_back({std::move(file), std::move(field), std::move(rule), _subsystem});
    }
    void Append(const ContentErrors& other) {
        _errors.insert(_errors.end(), other._errors.begin(), other._errors.end());
    }
    bool Empty() const { return _errors.empty(); }
    std::size_t Size() const { return _errors.size(); }
    const std::vector<ContentError>& All() const { return _errors; }
    // Every error on its own line.
    std::string ToString() const {
        std::string text;
        for (const auto& error : _errors) {
            text += error.ToString() + "\n";
        }
        return text;
    }
    // True when some error's text contains the fragment (for tests and tools).
    bool Contains(const std::string& fragment) const {
        for (const auto& error : _errors) {
            if (error.ToString().find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<ContentError> _errors;
    std::string _subsystem = "Content";
};

}  // namespace Engine

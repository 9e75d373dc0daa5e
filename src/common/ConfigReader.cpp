/*
 * Turns JSON values into checked C++ values and records each broken rule with the file and field
 * path. Parse yields the document, ExpectObject checks the keys of a record, the ReadJson
 * overloads convert single values, and the range rules then test what was read. Failures don't
 * throw here: they go through Error into a shared error list and come back as false, so a caller
 * can carry on and collect further faults. A ReadJson overload here assigns its output as the last
 * step before returning true, so a refused value leaves the old one in place.
 */
#include "common/ConfigReader.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Zuzuvidi {

std::string FieldPath(const std::string& parent, std::string_view key) {
    // Without this case a top-level key would come out as ".levels" instead of "levels".
    if (parent.empty()) {
        return std::string(key);
    }
    std::string path = parent;
    path += '.';
    path += key;
    return path;
}

std::string IndexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

std::string DescribeJson(const Json& value) {
    constexpr std::size_t maxText = 40;
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            // Keeps messages short: a text of 41 bytes shows its first 40 and then "...", while
            // one of exactly 40 is shown whole.
            if (text.size() > maxText) {
                return "\"" + text.substr(0, maxText) + "...\"";
            }
            return "\"" + text + "\"";
        }
        default:
            return value.dump();
    }
}

// The error list is held by reference, so it must outlive the reader.
ConfigReader::ConfigReader(std::string file, Engine::ContentErrors& errors)
    : _file(std::move(file)), _errors(errors) {}

void ConfigReader::Error(const std::string& path, std::string rule) {
    _errors.Add(_file, path, std::move(rule));
    ++_count;
}

std::optional<Json> ConfigReader::Parse(std::string_view text) {
    const std::size_t before = _errors.Size();
    auto document = Engine::ParseJson(text, _file, _errors);
    // ParseJson writes to the list directly, bypassing Error, so the count grows by however much
    // the list grew. Entries that were there before the call are not counted.
    _count += _errors.Size() - before;
    return document;
}

bool ConfigReader::ExpectObject(const Json& value, const std::string& path,
                                std::initializer_list<std::string_view> knownKeys) {
    if (!value.is_object()) {
        Error(path, "expected an object, got " + DescribeJson(value));
        return false;
    }
    for (const auto& item : value.items()) {
        bool known = false;
        for (std::string_view key : knownKeys) {
            if (item.key() == key) {
                known = true;
                break;
            }
        }
        if (!known) {
            // An unknown key doesn't change the result. A caller that must know about it compares
            // ErrorCount before and after.
            Error(FieldPath(path, item.key()), "unknown field");
        }
    }
    return true;
}

bool ConfigReader::NotNegative(const std::string& path, double value) {
    if (value < 0) {
        std::ostringstream text;
        text << "must not be negative, got " << value;
        Error(path, text.str());
        return false;
    }
    return true;
}

bool ConfigReader::AtLeast(const std::string& path, int value, int minimum) {
    if (value < minimum) {
        Error(path, "must be at least " + std::to_string(minimum) + ", got " + std::to_string(value));
        return false;
    }
    return true;
}

bool ConfigReader::AtMost(const std::string& path, double value, double maximum, const char* what) {
    if (value > maximum) {
        std::ostringstream text;
        // The default six digits would print 3600.001 as 3600, giving "at most 3600, got 3600".
        text << std::setprecision(15) << "must be at most " << maximum << " " << what << ", got " << value;
        Error(path, text.str());
        return false;
    }
    return true;
}

bool ConfigReader::ClientCount(const std::string& path, int value) {
    // An upper bound alone: -5 passes, so a lower bound needs NotNegative or AtLeast.
    return AtMost(path, value, ContentLimits::MaxClientsPerLevel, "clients");
}

bool ConfigReader::Seconds(const std::string& path, double value) {
    return AtMost(path, value, ContentLimits::MaxSeconds, "seconds");
}

bool ConfigReader::NotEmpty(const std::string& path, const std::string& text) {
    if (text.empty()) {
        Error(path, "must not be empty");
        return false;
    }
    return true;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, int& out) {
    constexpr std::int64_t limit = ContentLimits::MaxWholeNumber;
    const auto outOfRange = [&] {
        reader.Error(path, "whole number out of range: " + value.dump() + " (the limit is -" +
                               std::to_string(limit) + " to " + std::to_string(limit) + ")");
        return false;
    };
    // Must come before the signed branch, because is_number_integer is also true for unsigned
    // values. Read as signed, 18446744073709551615 would become -1 and pass the limit.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(limit)) {
            return outOfRange();
        }
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < -limit || number > limit) {
            return outOfRange();
        }
        out = static_cast<int>(number);
        return true;
    }
    // A number written with a fraction or exponent lands here too, so 5.0 is refused even though
    // its value is whole.
    reader.Error(path, "expected a whole number, got " + DescribeJson(value));
    return false;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, float& out) {
    if (!value.is_number()) {
        reader.Error(path, "expected a number, got " + DescribeJson(value));
        return false;
    }
    const double number = value.get<double>();
    // Checked as a double, before narrowing to float. NaN compares false with any limit, hence the
    // separate finite test. Exactly 1000000 is accepted.
    if (!std::isfinite(number) || std::fabs(number) > ContentLimits::MaxNumber) {
        std::ostringstream limit;
        limit << ContentLimits::MaxNumber;
        reader.Error(path, "number out of range: " + value.dump() + " (the limit is -" + limit.str() +
                               " to " + limit.str() + ")");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, bool& out) {
    // Numbers and texts are not converted: 1 and "true" are both refused.
    if (!value.is_boolean()) {
        reader.Error(path, "expected true or false, got " + DescribeJson(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, std::string& out) {
    if (!value.is_string()) {
        reader.Error(path, "expected a text, got " + DescribeJson(value));
        return false;
    }
    // Measures the stored text through a reference, so an overlong one is refused before being
    // copied. The size is in bytes, so accented letters in UTF-8 count more than once.
    if (const auto length = value.get_ref<const std::string&>().size();
        length > ContentLimits::MaxTextLength) {
        reader.Error(path, "a text of " + std::to_string(length) + " bytes, more than the limit of " +
                               std::to_string(ContentLimits::MaxTextLength));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace Zuzuvidi

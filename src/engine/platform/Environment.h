#pragma once
// Reading environment variables through a replaceable lookup, so settings and folders can be tested without
// changing the process environment.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The value of an environment variable, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Looks names up in this process's environment.
EnvironmentLookup ProcessEnvironment();
// Looks names up in a fixed table (for tests and tools).
EnvironmentLookup FixedEnvironment(std::map<std::string, std::string, std::less<>> variables);

}  // namespace Engine

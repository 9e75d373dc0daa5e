/*
 * Shared helpers for the config tests: one returns a fixture's text, the other turns collected
 * content errors into strings that matchers can compare.
 */
#pragma once
// Reads the small content files under tests/fixtures/config by their content address
// ("restaurants/valid.json").

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ContentErrors.h"

namespace Zuzuvidi::Testing {

inline std::string ReadConfigFixture(const std::string& address) {
    const std::string path = std::string(ZZ_TEST_FIXTURES) + "/config/" + address;
    std::ifstream file(path, std::ios::binary);
    // A missing file fails the test but does not stop it, so the caller goes on with empty text.
    EXPECT_TRUE(file.good()) << "missing fixture " << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::vector<std::string> ErrorMessages(const Engine::ContentErrors& errors) {
    std::vector<std::string> messages;
    for (const auto& error : errors.All()) {
        messages.push_back(error.ToString());
    }
    return messages;
}

}  // namespace Zuzuvidi::Testing

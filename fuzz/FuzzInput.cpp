#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace Zuzuvidi::Fuzz {

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    std::abort();  // libFuzzer keeps the input that got here as a crash
}

}  // namespace Zuzuvidi::Fuzz

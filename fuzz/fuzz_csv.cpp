// The CSV reader, with the separator taken from the first byte.

#include <string>

#include "FuzzInput.h"
#include "common/CSVHelper.h"

// Splits the input into one separator byte and the text after it, then bounds the field count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string separator(1, static_cast<char>(data[0]));
    const Zuzuvidi::CSVHelper csv(std::string(Zuzuvidi::Fuzz::Text(data + 1, size - 1)), separator);
    std::size_t fields = 0;
    for (const auto& row : csv.Rows()) {
        fields += row.size();
    }
    // A row has at most one field more than its separators: ",a,b" read as one row gives 2, within
    // 4 + 1.
    if (fields > size + csv.Rows().size()) {
        Zuzuvidi::Fuzz::Broken("more fields than the text could hold");
    }
    return 0;
}

#pragma once
// A plain text-table reader: every non-empty line is a row, split at every occurrence of the separator. There
// is no quoting rule (a separator inside quotes still splits) and no header handling; double quotes are only
// stripped from both ends of each field.

#include <string>
#include <vector>

namespace Zuzuvidi {

class CSVHelper {
public:
    using Row = std::vector<std::string>;

    // Builds the rows at once. An empty separator leaves every line as a single field.
    explicit CSVHelper(std::string csv, std::string separator = ",");

    const std::string& Csv() const { return csv; }
    const std::string& Separator() const { return separator; }
    const std::vector<Row>& Rows() const { return _rows; }

private:
    std::string csv;
    std::string separator;
    std::vector<Row> _rows;
};

}  // namespace Zuzuvidi

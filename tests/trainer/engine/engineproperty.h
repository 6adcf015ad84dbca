/*
 * Checks one accepted text three ways: the reference reader parses it, BuildExerciseAnswer and
 * SolveExpression both run on it, and their outputs are compared with each other. The checks run
 * in order. First the lists are matched in length and in their empty element 0. Then the header is
 * checked, then each operation's operands are checked to name a variable or an earlier caption.
 * Then each column's shape is checked. Last, the cell values are compared with the reference
 * reading 64 rows at a time. The first fault found is returned as a message.
 */
#pragma once

#include "engine.h"
#include "referenceevaluator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Works out a text the checker accepted and returns what is wrong with the
// result, or an empty string when all is well: every operand is a variable or
// an earlier caption, the answer the grid is checked against is the table with
// its last column headed "F", and the table agrees with the reference reading
// of the whole text (and, when asked, of every caption).
inline std::string engineFault(const std::string& text, bool everyCaption)
{
    // The reference parse applies the engine's own bounds, so a refusal here means the two
    // readings disagree on what is acceptable.
    const auto whole = reference::Expression::parse(text);
    if (!whole)
        return "the reference reading refuses a text the checker accepted";
    const auto answer = veritabula::BuildExerciseAnswer(text);
    if (!answer)
        return "no answer for a text the checker accepted";

    const veritabula::Solution solution = veritabula::SolveExpression(text);
    const veritabula::strarray& captions = solution.captions;
    const veritabula::strarray2d& operations = solution.operations;
    if (captions.size() != operations.size())
        return "captions and operations differ in length";
    // Element 0 of captions and operations is an empty placeholder, so real operations are
    // numbered 1 to k.
    if (!captions.empty() && (!captions[0].empty() || !operations[0].empty()))
        return "element 0 of a list is not empty";

    const veritabula::strarray& columns = solution.columns;
    const veritabula::table& truthTable = answer->truthTable;
    if (truthTable != solution.truthTable)
        return "the answer's table is not the table the engine built";
    if (answer->captions.size() != columns.size() || answer->captions.back() != "F" ||
        !std::equal(columns.begin(), columns.end() - 1, answer->captions.begin()))
        return "the answer's header is not the column list with the last one \"F\"";

    // The variables are the leading single capital-letter columns from index 1 on: for columns "",
    // "A", "B", "A*B" the loop stops with n = 2.
    std::size_t n = 0;
    while (n + 1 < columns.size() && columns[n + 1].size() == 1 && columns[n + 1][0] >= 'A' &&
           columns[n + 1][0] <= 'Z')
        ++n;
    // The columns must be column 0, then n variables, then k captions, so n = 2 and k = 1 need
    // exactly 4 columns.
    const std::size_t k = captions.empty() ? 0 : captions.size() - 1;
    if (columns.size() != n + k + 1 || truthTable.size() != columns.size())
        return "the column list does not hold the variables and the captions";
    // With n and k both zero, column 0 alone passes the size check, so it is refused here.
    if (columns.size() < 2)
        return "no column at all";

    // Only a variable or a caption with a smaller index counts, which makes the operations come in
    // the order their operands are computed.
    auto isEarlier = [&](const std::string& operand, std::size_t op) {
        for (std::size_t c = 1; c <= n; ++c) {
            if (columns[c] == operand)
                return true;
        }
        for (std::size_t j = 1; j < op; ++j) {
            if (captions[j] == operand)
                return true;
        }
        return false;
    };
    for (std::size_t op = 1; op <= k; ++op) {
        const veritabula::strarray& row = operations[op];
        if (row.size() != 4 || !row[0].empty())
            return "operation " + std::to_string(op) + " is not a row of four";
        // A negation row leaves the left operand row[2] empty and keeps its only operand in
        // row[3].
        const bool unary = row[1] == std::string(1, veritabula::Negation);
        if (!unary && row[1] != "*" && row[1] != "+" && row[1] != "<>" && row[1] != "=>" &&
            row[1] != "<->")
            return "operation " + std::to_string(op) + " has the token " + row[1];
        if (!isEarlier(row[3], op) || (unary ? !row[2].empty() : !isEarlier(row[2], op)))
            return "an operand of " + captions[op] +
                   " is neither a variable nor an earlier caption";
    }

    // Each column holds 2^n rows plus slot 0, which must be 0, so row r sits at index r: ten
    // variables give 1024 rows in 1025 entries.
    const std::size_t rows = std::size_t{1} << n;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        if (truthTable[c].size() != rows + 1 || truthTable[c][0] != 0)
            return "column " + std::to_string(c) + " has the wrong shape";
    }
    std::vector<std::optional<reference::Expression>> parts;
    // Only when asked is every caption parsed on its own and its column checked too; the last
    // column is checked either way.
    if (everyCaption) {
        for (std::size_t c = n + 1; c < columns.size(); ++c) {
            parts.push_back(reference::Expression::parse(columns[c]));
            if (!parts.back())
                return "caption " + columns[c] + " is not an expression";
        }
    }
    // 64 rows at a time: bit b stands for row first + b.
    for (std::size_t first = 1; first <= rows; first += 64) {
        const std::size_t count = std::min<std::size_t>(64, rows - first + 1);
        uint64_t letters[26] = {};
        for (std::size_t b = 0; b < count; ++b) {
            for (std::size_t i = 1; i <= n; ++i) {
                // Row r takes its variable values from the bits of r - 1, with column 1 as the
                // highest bit: for n = 2, row 3 gives 2 = 10b, so column 1 is 1 and column 2 is 0.
                if (((first + b - 1) >> (n - i)) & 1U)
                    letters[columns[i][0] - 'A'] |= uint64_t{1} << b;
            }
        }
        // Only the low count bits are compared, since a negation also sets the bits past the last
        // row. The result is the first wrong row number, and 0 means all rows match, which cannot
        // clash because rows start at 1.
        auto wrongRow = [&](std::size_t c, uint64_t expected) {
            for (std::size_t b = 0; b < count; ++b) {
                if (truthTable[c][first + b] != int32_t((expected >> b) & 1U))
                    return first + b;
            }
            return std::size_t{0};
        };
        if (const std::size_t r = wrongRow(columns.size() - 1, whole->values(letters)))
            return "the last column is wrong in row " + std::to_string(r);
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const std::size_t c = n + 1 + p;
            if (const std::size_t r = wrongRow(c, parts[p]->values(letters)))
                return "column " + columns[c] + " is wrong in row " + std::to_string(r);
        }
    }
    // The empty string is the "no fault" result.
    return std::string();
}

#pragma once

namespace veritabula {

// The theory page is one picture this size, drawn at build time from
// theory.html; the theory window scrolls over its whole height.
constexpr int TheoryPageWidth = 600;
constexpr int TheoryPageHeight = 2434;

} // namespace veritabula

#pragma once

#include <cstdint>

// Five numbers that scripts pass around as one value. Equality looks at the first four only.
template <class Number>
struct FiveNumbers {
  static const FiveNumbers defaultVal;

  Number a = 0, b = 0, c = 0, d = 0, e = 0;

  friend constexpr bool operator==(const FiveNumbers& x, const FiveNumbers& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
  }
};

template <class Number>
constexpr FiveNumbers<Number> FiveNumbers<Number>::defaultVal{};

using Vector = FiveNumbers<std::int32_t>;
using VectorDot = FiveNumbers<float>;

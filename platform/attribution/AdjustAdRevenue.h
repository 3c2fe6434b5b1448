#pragma once
#include <optional>
#include <string>

namespace attribution {

// One ad impression's revenue as the attribution SDK tracks it: where the ad came from and what
// it earned, in which currency.
struct AdjustAdRevenue {
  explicit AdjustAdRevenue(std::string source) : source(std::move(source)) {}
  void SetRevenue(double amount, std::string currencyCode) {
    revenue = amount;
    currency = std::move(currencyCode);
  }

  std::string source;
  std::optional<double> revenue;
  std::optional<std::string> currency;
};

}  // namespace attribution

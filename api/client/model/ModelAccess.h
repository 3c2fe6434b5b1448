#pragma once
#include <concepts>
#include <memory>
#include <type_traits>

namespace Velmo::Client {

template <class M>
class ModelDescription;

// Pass key of the decoding constructor. A model with required members declares
//   explicit ModelName(Velmo::Client::DecodeKey) {}
// which leaves every member at its default; only the decoder can make the key, so user code
// always goes through the checking full constructor.
class DecodeKey {
  friend struct ModelAccess;
  DecodeKey() = default;
};

// A model type: it publishes its description through a static Describe().
template <class M>
concept DescribedModel = requires {
  { M::Describe() } -> std::same_as<const ModelDescription<M>&>;
};

// Makes the empty model a decode starts from: through the decoding constructor where the model
// has one, else through its full constructor with every argument at its default.
struct ModelAccess {
  template <class M>
  static M MakeEmpty() {
    if constexpr (std::is_constructible_v<M, DecodeKey>) {
      return M(DecodeKey{});
    } else {
      return M();
    }
  }
  template <class M>
  static std::shared_ptr<M> MakeEmptyShared() {
    if constexpr (std::is_constructible_v<M, DecodeKey>) {
      return std::make_shared<M>(DecodeKey{});
    } else {
      return std::make_shared<M>();
    }
  }
};

}  // namespace Velmo::Client

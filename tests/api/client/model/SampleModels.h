#pragma once
#include <cstdint>
#include <memory>

#include "api/client/FileParameter.h"
#include "api/client/model/ModelBase.h"

// Two small models that between them use every member kind of the description mechanism.
namespace Velmo::Client::sample {

class Inner : public ModelBase<Inner> {
 public:
  // Numbered from 1, so no member has the number 0.
  enum class LevelEnum { LOW = 1, HIGH = 2 };
  friend const EnumTable<LevelEnum>& DescribeEnum(LevelEnum);

  explicit Inner(Text name = {}, std::int32_t count = 0);
  explicit Inner(DecodeKey) {}

  Text Name;
  std::int32_t Count{0};

  static const ModelDescription<Inner>& Describe();
};

class Outer : public ModelBase<Outer> {
 public:
  // A wire text that differs from the member name.
  enum class KindEnum { PLAIN = 0, STRINGLIST = 4 };
  friend const EnumTable<KindEnum>& DescribeEnum(KindEnum);
  // A long enum numbered by position.
  enum class RegionEnum { AE = 0, BE = 1, WORLDWIDE = 2 };
  friend const EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  explicit Outer(Text title = {}, Text token = {}, std::int64_t score = 0, double ratio = 0.0, bool active = false,
                 Decimal amount = {}, Uuid ref = {}, DateTime at = {}, KindEnum kind = KindEnum::PLAIN,
                 std::optional<RegionEnum> region = {}, std::shared_ptr<Inner> child = {},
                 List<std::shared_ptr<Inner>> children = {}, List<Inner::LevelEnum> levels = {}, Map extra = {},
                 std::int32_t rank = 0);
  explicit Outer(DecodeKey) {}

  Text Title;
  Text Token;
  std::int64_t Score{0};
  double Ratio{0.0};
  bool Active{false};
  Decimal Amount;
  Uuid Ref;
  DateTime At;
  KindEnum Kind{KindEnum::PLAIN};
  std::optional<RegionEnum> Region;
  std::shared_ptr<Inner> Child;
  List<std::shared_ptr<Inner>> Children;
  List<Inner::LevelEnum> Levels;
  Map Extra;
  std::int32_t VarRank{0};

  static const ModelDescription<Outer>& Describe();
};

// Decoded through its full constructor's checks.
class Checked : public ModelBase<Checked> {
 public:
  explicit Checked(Uuid id = {}, Text name = {}, std::shared_ptr<sample::Inner> inner = {}, std::int32_t count = 0);
  explicit Checked(DecodeKey) {}

  Uuid Id;
  Text Name;
  std::shared_ptr<sample::Inner> Inner;
  std::int32_t Count{0};

  static const ModelDescription<Checked>& Describe();
};

// A multipart upload's form: a required file and a note.
class Upload : public ModelBase<Upload> {
 public:
  explicit Upload(std::optional<FileParameter> file = {}, Text note = {});
  explicit Upload(DecodeKey) {}

  std::optional<FileParameter> File;
  Text Note;

  static const ModelDescription<Upload>& Describe();
};

}  // namespace Velmo::Client::sample

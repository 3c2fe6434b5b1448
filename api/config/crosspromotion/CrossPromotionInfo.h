#pragma once
#include <memory>
#include <string>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"
#include "api/config/crosspromotion/Game.h"

namespace Velmo::BCrossPromotionApi::Model {

#define VELMO_CROSS_PROMOTION_CROSS_PROMOTION_INFO_MEMBERS(X)                              \
  X(Uuid, Id, "id", Required)                                                              \
  X(std::shared_ptr<::Velmo::BCrossPromotionApi::Model::Game>, Source, "source", Required) \
  X(std::shared_ptr<::Velmo::BCrossPromotionApi::Model::Game>, Game, "game", Required)     \
  X(LanguageEnum, Language, "language", Required)                                          \
  X(PlatformEnum, Platform, "platform", Required)                                          \
  X(Text, DisplayName, "displayName", Required)                                            \
  X(Text, IconUrl, "iconUrl", Required)                                                    \
  X(Text, TrackerUrl, "trackerUrl", Required)                                              \
  X(StatusEnum, Status, "status", Required)                                                \
  X(MapOf<std::string>, Icons, "icons", Required)

// What is shown for one promoted game: its name, icons and tracker address in one language and
// for one platform. Decoded through the full constructor, so a null or absent game, text or
// icon map fails the decode.
class CrossPromotionInfo : public Velmo::Client::ModelBase<CrossPromotionInfo> {
 public:
  // Values are the members' positions; ZHHANS stands before ZH.
  enum class LanguageEnum {
    EN, ES, FR, IT, ZHHANS, ZH, PT, HI, AR, RU, DE, JA, NL, FA, HE, TR, KO, VI, ID, TH, ZHHANTTW, ZHHANTHK,
  };
  friend const Velmo::Client::EnumTable<LanguageEnum>& DescribeEnum(LanguageEnum);
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);
  enum class StatusEnum { PENDING = 0, LAUNCHED = 1, REWARDED = 2, DEFAULT = 3 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);

  VELMO_MODEL_WITH_PARAMETERLESS_CONSTRUCTOR(CrossPromotionInfo, VELMO_CROSS_PROMOTION_CROSS_PROMOTION_INFO_MEMBERS)
};

}  // namespace Velmo::BCrossPromotionApi::Model

/*
 * Describes the promotion-info record and maps its three nested enums to wire names; platform and
 * status use templates shared with sibling records, while the language table is built here.
 */
#include "api/config/crosspromotion/CrossPromotionInfo.h"

#include "api/config/crosspromotion/CrossPromotionEnumTables.h"

namespace Velmo::BCrossPromotionApi::Model {

const Velmo::Client::EnumTable<CrossPromotionInfo::LanguageEnum>& DescribeEnum(CrossPromotionInfo::LanguageEnum) {
  // Texts are numbered from 0 in the enum's order, so ZHHANS, value 4, pairs with "ZH_HANS" and
  // ZH, value 5, with "ZH". Inserting a language in only one of the two lists would shift the
  // pairs after it.
  static const auto table = Velmo::Client::EnumTable<CrossPromotionInfo::LanguageEnum>::Numbered(
      "LanguageEnum", 0, {"EN", "ES", "FR", "IT", "ZH_HANS", "ZH", "PT", "HI", "AR", "RU", "DE",
                          "JA", "NL", "FA", "HE", "TR", "KO", "VI", "ID", "TH", "ZH_HANT_TW", "ZH_HANT_HK"});
  return table;
}

const Velmo::Client::EnumTable<CrossPromotionInfo::PlatformEnum>& DescribeEnum(CrossPromotionInfo::PlatformEnum) {
  return PlatformTable<CrossPromotionInfo::PlatformEnum>();
}

const Velmo::Client::EnumTable<CrossPromotionInfo::StatusEnum>& DescribeEnum(CrossPromotionInfo::StatusEnum) {
  return StatusTable<CrossPromotionInfo::StatusEnum>();
}

VELMO_MODEL_DESCRIPTION(CrossPromotionInfo, VELMO_CROSS_PROMOTION_CROSS_PROMOTION_INFO_MEMBERS,
                       .DecodesThroughConstructor())

}  // namespace Velmo::BCrossPromotionApi::Model

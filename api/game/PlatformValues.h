/*
 * Holds an Android value and an iOS value of one type and describes the pair under a schema name
 * fixed at compile time. The aliases at the end pick the entry type and the name together, and
 * both are part of the type, so two aliases with the same entry type but different names would
 * still be unrelated classes.
 */
#pragma once
#include <memory>
#include <utility>

#include "api/client/model/ModelBase.h"
#include "api/game/AdMobBackfillFields.h"
#include "api/game/AdUnitTriple.h"
#include "api/game/AmazonApsFields.h"
#include "api/game/AppOpenAdsFields.h"
#include "api/game/CloudXFields.h"
#include "api/game/NeftaFields.h"
#include "api/game/Waterfall3Fields.h"
#include "api/game/SchemaName.h"

namespace Velmo::BGameApi::Model {

// One value per platform, "android" then "ios", both optional. The family differs only in the
// type of the two entries.
template <class Entry, SchemaName Name>
class PlatformValues : public Velmo::Client::ModelBase<PlatformValues<Entry, Name>> {
 public:
  // Takes both entries by value and moves them into place. A single argument fills Android and
  // leaves Ios at its default, which is a null pointer in the shared_ptr families, so test an
  // entry before dereferencing it.
  explicit PlatformValues(Entry android = {}, Entry ios = {});

  Entry Android;
  Entry Ios;

  static const Velmo::Client::ModelDescription<PlatformValues>& Describe();
};

// A template's members are defined where it is declared.
template <class Entry, SchemaName Name>
PlatformValues<Entry, Name>::PlatformValues(Entry android, Entry ios)
    : Android(std::move(android)), Ios(std::move(ios)) {}

template <class Entry, SchemaName Name>
const Velmo::Client::ModelDescription<PlatformValues<Entry, Name>>& PlatformValues<Entry, Name>::Describe() {
  // Built on the first call and shared by later ones, once per instantiation. View drops the
  // literal's terminator: "PlatformValuesString" is stored as 21 characters and gives a
  // 20-character name.
  static const auto description = Velmo::Client::ModelDescription<PlatformValues>(Name.View())
      .Optional("android", &PlatformValues::Android)
      .Optional("ios", &PlatformValues::Ios);
  return description;
}

using PlatformValuesString = PlatformValues<Velmo::Client::Text, "PlatformValuesString">;
using PlatformValuesAdUnitTriple = PlatformValues<std::shared_ptr<AdUnitTriple>, "PlatformValuesAdUnitTriple">;
using PlatformValuesWaterfall3Fields =
    PlatformValues<std::shared_ptr<Waterfall3Fields>, "PlatformValuesWaterfall3Fields">;
using PlatformValuesNeftaFields = PlatformValues<std::shared_ptr<NeftaFields>, "PlatformValuesNeftaFields">;
using PlatformValuesCloudXFields = PlatformValues<std::shared_ptr<CloudXFields>, "PlatformValuesCloudXFields">;
using PlatformValuesAppOpenAdsFields =
    PlatformValues<std::shared_ptr<AppOpenAdsFields>, "PlatformValuesAppOpenAdsFields">;
using PlatformValuesAmazonApsFields =
    PlatformValues<std::shared_ptr<AmazonApsFields>, "PlatformValuesAmazonApsFields">;
using PlatformValuesAdMobBackfillFields =
    PlatformValues<std::shared_ptr<AdMobBackfillFields>, "PlatformValuesAdMobBackfillFields">;

}  // namespace Velmo::BGameApi::Model

// The product catalogue, value badges, the store campaign check and the
// start of the store and rewarded-video services.
#include "core/MainTimeline.h"

#include <array>

#include "classes/IronSourceHandler.h"
#include "platform/ext/store/InAppBilling.h"
#include "platform/player/Runtime.h"
#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

// The fixed part of a product. The gold amount is not here: it comes from iAP_goldArray when the
// records are built.
struct ProductDef {
    const char* suffix;
    const char* name;
    const char* cat;
    double priceInDollars;
};

// Catalogue order; positions 0 to 5 are the gold products, 11 the Supporter Package.
constexpr std::array<ProductDef, 12> kProducts{{
    {"goldbars", "Gold bars", "gold", 0.99},
    {"pileofbars", "Pile of bars", "gold", 4.99},
    {"caseofgold1", "Case of gold", "gold", 9.99},
    {"bagofgold", "Bag of gold", "gold", 19.99},
    {"trunkofgold", "Trunk of gold", "gold", 49.99},
    {"vaultofgold", "Vault of gold", "gold", 99.99},
    {"specialoffer", "Special offer 001", "special_offer", 3.99},
    {"specialoffer2", "Special offer 002", "special_offer", 19.99},
    {"packages1", "The power pack", "package", 9.99},
    {"packages2", "The badass bundle", "package", 49.99},
    {"packages3", "The brutal bundle", "package", 19.99},
    {"packages4", "Supporter Package", "package", 19.99},
}};
// Has to follow its row if the catalogue is reordered, since it picks the one record with amount 0
// that is not consumable.
constexpr std::size_t kSupporterPackage = 11;

// The id built here must equal the store's id for the product, because prices, grants and
// consuming are all looked up by it.
Value productRecord(const ProductDef& def, Value amount, bool consumable, bool campaign) {
    return Value::object({{"id", std::string("com.vantrel.lgs.") + def.suffix},
                          {"name", def.name},
                          {"amount", std::move(amount)},
                          {"consumable", consumable},
                          {"cat", def.cat},
                          {"price_in_dollars", def.priceInDollars},
                          {"campaign", campaign}});
}

}  // namespace

// Rebuilds the records from the catalogue, the gold amounts and the campaign flags. The flags are
// copied, so a later change shows only after another call.
void MainTimeline::setiAPProducts() {
    setCrashTags("setiAPProducts");
    const std::array<bool, 6> campaigns{iap1_campaign, iap2_campaign, iap3_campaign,
                                        iap4_campaign, iap5_campaign, iap6_campaign};
    std::array<Value, 12> records;
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        // iAP_goldArray is read at 0 to 10 only. Campaign flags exist for the first six rows; the
        // size test gives the others false and keeps the index in range.
        if (i == kSupporterPackage)
            records[i] = productRecord(kProducts[i], 0, false, false);
        else
            records[i] = productRecord(kProducts[i], iAP_goldArray.at(i), true, i < campaigns.size() && campaigns[i]);
    }
    iAPProduct1 = records[0];
    iAPProduct2 = records[1];
    iAPProduct3 = records[2];
    iAPProduct4 = records[3];
    iAPProduct5 = records[4];
    iAPProduct6 = records[5];
    iAPSpecial1 = records[6];
    iAPSpecial2 = records[7];
    iAPPackage1 = records[8];
    iAPPackage2 = records[9];
    iAPPackage3 = records[10];
    iAPPackage4 = records[11];

    // Both lists start empty, so a second call does not double them, and both keep catalogue
    // order.
    iAPObjectsArray = Value::array();
    productIDsArray = Value::array();
    for (const Value& record : records) {
        iAPObjectsArray.push(record);
        productIDsArray.push(record.get("id"));
    }
}

// The baseline is the first product's gold per unit of the store's currency: 100 gold at a price
// of 2 gives 50. Until the store has listed that product, the old baseline stays.
void MainTimeline::calcGPC_baseline() {
    const std::string firstId = iAPProduct1.get("id").toString();
    const int i = findObjectIndex(iAPArray, firstId);
    if (i < 0) {
        log("calcGPC_baseline: no store product " + firstId);
        return;
    }
    goldPerCurrency_baseline = iAPProduct1.get("amount").toNumber() / iAPArray.at(i).get("price").toNumber();
}

// Amounts come from our records and prices from the store list, hence two separate lookups for one
// product.
std::string MainTimeline::iap_value_extra(const std::string& productId) {
    calcGPC_baseline();
    const int base = findObjectIndex(iAPArray, iAPProduct1.get("id").toString());
    const int a = findObjectIndex(iAPArray, productId);
    const int b = findObjectIndexInArray(iAPObjectsArray, productId);
    if (base < 0 || a < 0 || b < 0) {
        log("iap_value_extra: no product " + productId);
        return "";
    }
    const double goldPerCurrency =
        iAPObjectsArray.at(b).get("amount").toNumber() / iAPArray.at(a).get("price").toNumber();
    // The gain is cut to a whole percent, then rounded to the nearest 5. A p of 37 gives 7.4, then
    // 7, so 35; a p of 7 ends at 5 and shows no badge, while 8 ends at 10 and does.
    const int p = platform::Convert::toInt32((goldPerCurrency - goldPerCurrency_baseline) / goldPerCurrency_baseline * 100);
    const int r = 5 * platform::Convert::toInt32(platform::Convert::mathRound(p / 5.0));
    if (r > 5) return std::to_string(r) + "%" + " FREE!";
    return "";
}

// Works in catalogue dollars, not in the store's currency. Gold worth 20 sold for 15 gives (20 -
// 15) / 20 * 100 = 25, so "SAVE 25%".
std::string MainTimeline::iap_value_saved(const Value& product) {
    const double worth = product.get("amount").toNumber() / goldPerDollar_baseline;
    const double saved = (worth - product.get("price_in_dollars").toNumber()) / worth * 100;
    if (saved > 5) return "SAVE " + platform::NumberFormat::toString(saved) + "%";
    return "";
}

void MainTimeline::iapCampaignCheck() {
    // A start time of 0 means that no campaign is set.
    if (iap_campaign_startTime == 0) return;
    if (serverTimeStamp > iap_campaign_startTime && serverTimeStamp < iap_campaign_endTime) {
        // With the end at 1000 and the server time at 400, 600 is left. Both limits are exclusive.
        iap_campaign_currentTime = platform::Convert::toInt32(iap_campaign_endTime - serverTimeStamp);
        iap_campaign_active = true;
        log(std::string("CAMPAIGN ACTIVE: ") + (iap_campaign_active ? "true" : "false"));
        log("Campaign time left: " + std::to_string(iap_campaign_currentTime));
        reloadiAPProducts();
    }
}

// Empties the list at once; products_loadedHandler() fills it again when the store answers. Until
// then lookups by id find nothing.
void MainTimeline::reloadiAPProducts() {
    iAPArray = Value::array();
    if (!iAPSetupRequested) return;
    std::vector<std::string> ids;
    if (productIDsArray.isArray())
        for (std::size_t i = 0; i < productIDsArray.asArray().size(); ++i) ids.push_back(productIDsArray.at(i).toString());
    platform::InAppBilling::service().getProducts(ids, {}, false);
}

void MainTimeline::ironSource_init() {
    // Without a handler nothing starts. Each platform reads its own key, and only Android also
    // runs the integration check.
    if (!ironSource) return;
    const auto& settings = platform::Runtime::current().settings();
    if (platform == "iOS") {
        ironSource->init(settings.getString("video.appKeyIos", ""));
    } else if (platform == "Android") {
        ironSource->init(settings.getString("video.appKeyAndroid", ""));
        ironSource->validateIntegration();
    }
}

}  // namespace longshot

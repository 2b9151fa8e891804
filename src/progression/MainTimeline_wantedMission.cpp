// The wanted mission: one is prepared at the hub (a layout, a random subset
// of its people with the wanted person first, their looks, the poster text
// and the reward randomizers) and stays on offer until it is caught; the city
// map's wanted button puts it on the board.
#include <algorithm>
#include <cmath>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Math.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "progression/holder_missionInfo_179.h"

namespace longshot {

namespace {

using platform::Convert;

constexpr const char* kWantedPlaces[] = {
    "8-bawl bar", "Club forty4", "Blue Saloon", "Hotel Swan", "Corner of 4th and 12ave", "Sleazy Sleep Motel",
    "Livable Store", "99TShirts Store", "Restaurant Sliding Cube", "Club Ned", "East Brunson", "Willowbrook",
    "Central Falls", "Coultervillle", "Claypool Hill", "Bothell West Hotel", "Club Ritchey", "Greenville Ave",
    "New Port Richey", "Corner of 1st Mayor St. and 6th ave", "Ruyakini Pub", "89ers Pub", "Blue Lagoon Hotel",
    "Chalk Outline Motel", "Brentwood Golf Course", "Downtown Shoenuts Store", "Mongrel Bar", "Harrys bar",
    "Southern Hemingway", "Restaurant Znogg", "Bluebowls bar", "Shaw Cinema", "Riverhead Studios", "Downtown",
    "City Central Station", "Olga Square", "Café Beanslingers"};

// The last two are never drawn for a woman.
constexpr const char* kWantedCrimes[] = {"Murder",
                                         "Shoplifting",
                                         "Armed Robbery",
                                         "Illegal downloads",
                                         "3D printing a tank",
                                         "Selling government secrets",
                                         "Terrorist Affiliations",
                                         "Homicide",
                                         "Arson",
                                         "Burglary",
                                         "Extortion",
                                         "Kidnapping",
                                         "Theft",
                                         "Animal Cruelty",
                                         "Fraud",
                                         "Causing uncomfortable silence",
                                         "Stealing a stamp collection",
                                         "Touching someone's bagel"};

// The array's length is deduced from the argument, so words can be added to a table without a
// count to keep in step.
template <std::size_t N>
Value wantedWordList(const char* const (&words)[N]) {
    Value list = Value::array();
    for (const char* word : words) list.push(Value(word));
    return list;
}

// A row of its own: the layout's rows stay as they are.
Value copyOfRow(const Value& row) {
    // A row that is not an object yields an empty object, so callers can set keys on the result
    // either way.
    Value copy = Value::object();
    if (row.isObject())
        for (const std::string& key : row.asObject().keys()) copy.set(key, row.get(key));
    return copy;
}

// setupWantedTargets and generateLooksWantedMissions write isTarget and looks into the rows they
// hold; working on copies keeps those marks out of wantedScenesArray.
std::vector<Value> copiesOfRows(const Value& rows) {
    std::vector<Value> copies;
    if (!rows.isArray()) return copies;
    for (const Value& row : rows.asArray()) copies.push_back(copyOfRow(row));
    return copies;
}

// A whole number drawn uniformly from 0 to n - 1.
std::size_t wantedDraw(std::size_t n) {
    // n must be at least 1, because n - 1 wraps around at zero. Both callers see to that:
    // shuffleRows stops at 2 and randomFromArray returns early on an empty list.
    const auto i = static_cast<std::size_t>(std::floor(platform::Math::random() * double(n)));
    return std::min(i, n - 1);
}

}  // namespace

// Keeps at least half of the rows, rounded down, and never fewer than one. With 7 rows a draw of
// 0.9 gives 6, while a draw of 0.3 gives 2 and is raised to 3. Zero rows would still give 1, so
// the caller has to handle an empty layout itself.
std::size_t MainTimeline::wantedRowsKept(std::size_t rows, double draw) {
    const double n = double(rows);
    int k = Convert::toInt32(draw * n);
    if (k < n * 0.5) k = Convert::toInt32(n * 0.5);
    return std::size_t(std::max(k, 1));
}

void MainTimeline::shuffleRows(std::vector<Value>& rows) {
    // Fisher–Yates: every order equally likely.
    for (std::size_t i = rows.size(); i > 1; --i) std::swap(rows[i - 1], rows[wantedDraw(i)]);
}

// Distance and wind grow with the progress n and the factor r, and the rewards grow with the
// distance and once more with r. For n = 40 and r = 1 that is 50 m, wind 8, 1750 coins and 150 XP.
// The caps must have been set by prepareWantedMission before this is called.
MainTimeline::MissionTerms MainTimeline::wantedTerms(int n, double r) const {
    MissionTerms terms{};
    terms.distance = Convert::toInt32(n * 1.25 * r);
    terms.wind = Convert::toInt32(n * 0.2 * r);
    terms.coins = Convert::toInt32(r * (terms.distance * 35));
    terms.xp = Convert::toInt32(r * (terms.distance * 3));
    // The random part is added only at or beyond a cap, on top of it, so the caps are not hard
    // limits: with a randomizer of 120, computed coins of 175 become 420 and 3400 become 3120.
    if (terms.coins <= coins_cap_min) terms.coins = coins_cap_min + randomizerForRewardsCoins;
    else if (terms.coins >= coins_cap_max) terms.coins = coins_cap_max + randomizerForRewardsCoins;
    if (terms.xp <= XP_cap_min) terms.xp = XP_cap_min + randomizerForRewardsXP;
    else if (terms.xp >= XP_cap_max) terms.xp = XP_cap_max + randomizerForRewardsXP;
    return terms;
}

void MainTimeline::prepareWantedMission() {
    setCrashTags("prepareWantedMission");
    coins_cap_min = 300;
    coins_cap_max = 3000;
    XP_cap_min = 50;
    XP_cap_max = 200;
    randomizerForRewardsCoins = 0;
    randomizerForRewardsXP = 0;
    wantedDescrArray_lastSeenAt = wantedWordList(kWantedPlaces);
    // Refilled on each call because getCrimes may have cut two entries off this list.
    wantedDescrArray_crimes = wantedWordList(kWantedCrimes);
    // A mission already on offer keeps its layout, people and poster text until the flag is
    // cleared.
    if (wantedSceneLoadedUp) return;
    const std::size_t layouts = wantedScenesArray.isArray() ? wantedScenesArray.asArray().size() : 0;
    if (layouts == 0) {
        log("no wanted layouts: no wanted mission prepared");
        return;
    }
    // An index into wantedScenesArray, held as a double. It stays set after this call, and
    // MissionTracking uses it to look up the map's name.
    MNR = std::floor(platform::Math::random() * double(layouts));
    // Ranges from 0.8 to 1.2, with a draw of 0.4 or more landing on 1.2: a draw of 0.1 gives 0.9,
    // a draw of 0.7 gives 1.2.
    randomPercentageCut = std::min(platform::Math::random() + 0.8, 1.2);
    // The order matters. The looks are written into the people chosen here, and the description
    // depends on the gender those looks give the first person. The flag comes last because
    // generateWantedDescription does nothing once it is set.
    setupWantedTargets();
    generateLooksWantedMissions();
    generateWantedDescription();
    randomizeRewards();
    wantedSceneLoadedUp = true;
}

void MainTimeline::setupWantedTargets() {
    setCrashTags("setupWantedTargets");
    const Value layout = wantedScenesArray.at(std::size_t(MNR));
    std::vector<Value> people = copiesOfRows(layout.get("posArray"));
    // Shuffled before the cut, so chance decides both who stays and who ends up in front as the
    // target.
    shuffleRows(people);
    if (!people.empty()) {
        people.resize(std::min(people.size(), wantedRowsKept(people.size(), platform::Math::random())));
        for (Value& row : people) row.set("isTarget", false);
        // The front row always survives the cut, as at least one row is kept. getCrimes and
        // updateWantedMissionUI rely on it and take entry 0 of posArray as the wanted person.
        people.front().set("isTarget", true);
    }
    posArray = Value(std::make_shared<platform::ValueArray>(people));

    // The props first, so a prop and a person on one layer keep that order.
    std::vector<Value> everything = copiesOfRows(layout.get("objectArray"));
    everything.insert(everything.end(), people.begin(), people.end());
    // Lower layers come first, and the stable sort leaves equal layers in the order they were
    // added: props on layers 2 and 5 with people on 2 and 3 give prop 2, person 2, person 3, prop
    // 5.
    std::stable_sort(everything.begin(), everything.end(),
                     [](const Value& a, const Value& b) { return a.get("layer").toNumber() < b.get("layer").toNumber(); });
    allObjectsSceneArray = Value(std::make_shared<platform::ValueArray>(everything));
}

void MainTimeline::generateLooksWantedMissions() {
    setCrashTags("generateLooksWantedMissions");
    for (const Value& row : posArray.asArray()) {
        const Value look = getRandomLooks();
        row.set("faceID", look.get("face"));
        row.set("hatID", look.get("hat"));
        // getCrimes reads the first person's gender, so the looks have to be set before the
        // description is made.
        row.set("gender", look.get("gender"));
    }
}

void MainTimeline::getCrimes() {
    setCrashTags("getCrimes");
    const Value wanted = posArray.isArray() ? posArray.at(0) : Value();
    if (wanted.isObject() && wanted.get("gender").toString() == "female") {
        // This shortens the member list itself, from 18 crimes to 16. A second call without
        // refilling the list would cut two more.
        auto& crimes = wantedDescrArray_crimes.asArray().items();
        crimes.resize(crimes.size() >= 2 ? crimes.size() - 2 : 0);
    }
    crime1 = randomFromArray(wantedDescrArray_crimes);
    crime2 = randomFromArray(wantedDescrArray_crimes);
    // Both are drawn again until they differ, which relies on the list holding no duplicates. The
    // size check prevents an endless loop when there is one crime or none, since both draws would
    // then always be equal.
    while (crime1 == crime2 && wantedDescrArray_crimes.asArray().size() > 1) {
        crime1 = randomFromArray(wantedDescrArray_crimes);
        crime2 = randomFromArray(wantedDescrArray_crimes);
    }
}

void MainTimeline::generateWantedDescription() {
    setCrashTags("generateWantedDescription");
    if (wantedSceneLoadedUp) return;
    getCrimes();
    // Gives, for example, "Wanted for: Arson and Fraud." and on a second line "Last seen at:
    // Downtown".
    wantedDescription = "Wanted for: " + crime1 + " and " + crime2 + "." + "\n" + "Last seen at: " +
                        randomFromArray(wantedDescrArray_lastSeenAt);
}

void MainTimeline::randomizeRewards() {
    setCrashTags("randomizeRewards");
    // Rounding up makes this 1 to 500, and 0 only for a draw of exactly 0; the XP part below runs
    // to 20 in the same way.
    randomizerForRewardsCoins = Convert::toInt32(std::ceil(platform::Math::random() * 500));
    randomizerForRewardsXP = Convert::toInt32(std::ceil(platform::Math::random() * 20));
}

// Gives an empty string when the value is not an array or has no entries.
std::string MainTimeline::randomFromArray(const Value& list) {
    setCrashTags("randomFromArray");
    const std::size_t n = list.isArray() ? list.asArray().size() : 0;
    if (n == 0) return "";
    return list.at(wantedDraw(n)).toString();
}

// Taps are ignored unless the city map is shown. The mission's data is set before the board is
// filled, because the board reads its texts and numbers from those fields.
void MainTimeline::goWantedMission(platform::Event& event) {
    setCrashTags("goWantedMission");
    if (!cityMapShown) return;
    resetAllBtns();
    playSound("generalButtonTap");
    setupWantedMissionData();
    updateWantedMissionUI();
    animateInfoBoard();
    calcAndShowWarnings();
    if (auto* button = dynamic_cast<platform::MovieClip*>(event.currentTarget())) button->gotoAndPlay("select");
}

void MainTimeline::setupWantedMissionData() {
    setCrashTags("setupWantedMissionData");
    // Entry 3 is the wanted missions' own progress, matching the dealerID of 3 set below. It
    // drives the difficulty: the higher it is, the longer the distance and the stronger the wind.
    const int n = dprogressArray.at(3).toInt();
    missionLabel = "wanted_mission";
    missionTitle = "WANTED";
    missionDescription = wantedDescription;
    missionEnergy = 1;
    dealerID = 3;
    missionID = n + 1;
    // The factor was drawn when the mission was prepared, so opening the board again gives the
    // same distance and wind while the progress is unchanged.
    const MissionTerms terms = wantedTerms(n, randomPercentageCut);
    missionDistance = terms.distance;
    missionWind = terms.wind;
    hardMission = false;
    coinsReward = terms.coins;
    XPReward = terms.xp;
    randomNrForWindDirection = std::ceil(platform::Math::random() * 100);
}

void MainTimeline::updateWantedMissionUI() {
    setCrashTags("updateWantedMissionUI");
    auto* card = dynamic_cast<holder_missionInfo_179*>(missionInfo.get());
    if (!card) return;
    // The card is moved to the poster before its hat and face are touched, and each is checked in
    // case the card does not hold it.
    card->showCard("wanted_board");
    const Value wanted = posArray.isArray() ? posArray.at(0) : Value();
    if (wanted.isObject()) {
        if (card->hat) card->hat->gotoAndStop(platform::FrameRef(wanted.get("hatID")));
        if (card->face) card->face->gotoAndStop(platform::FrameRef(wanted.get("faceID")));
    }
    // The dealerID must already be 3 here, which setupWantedMissionData sees to.
    card->showMission("WANTED #" + dprogressArray.at(dealerID).toString(), *this);
}

}  // namespace longshot

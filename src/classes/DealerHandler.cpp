/*
 * Holds the contract catalogue as constant tables and turns it into live Dealer and Mission
 * objects when a DealerHandler is constructed. The constructor runs each table through makeDealer
 * and places the results so that a dealer's position in dealersArray is its id. Lookups go through
 * the private dealer(), which rejects ids without a dealer, and then index that dealer's missions
 * in creation order. Level scaling alters the Mission objects and not the tables, so a new
 * DealerHandler starts again from the level-1 values.
 */
#include "classes/DealerHandler.h"

#include <string>

#include "platform/events/ScriptError.h"

namespace longshot {

namespace {

// One table line. The rows are brace-initialised by position, so the field order here must match
// the columns below; five of the columns are plain ints, and swapping two of them would still
// compile. The pointers refer to string literals, which live as long as the program, and
// makeDealer copies them into strings.
struct MissionRow {
    // Some texts hold non-ASCII letters, such as the É in BON APPÉTIT, so their length in bytes
    // can exceed their number of letters.
    const char* title;
    // Line breaks are part of the text, written as \n inside the literal.
    const char* description;
    const char* label;
    // Stays at the table value at every level, because Dealer::updateMissionAttributes leaves it
    // out.
    int energy;
    // Distance, wind, xp and coins are starting values that double with each level step. A 0 here
    // therefore stays 0 at every level.
    int distance;
    int wind;
    int xp;
    int coins;
    // Handed to the Mission unchanged; the level step does not touch it.
    bool hard;
};

// Level-1 values of every contract, dealer by dealer, in creation order.
const MissionRow kDealer0[] = {
    {"OLD SWINDLER",
     "This guy's been stealing money from old people. Well he came to the wrong granny this time. \n\nShoot him dear.",
     "bar_mission", 1, 0, 0, 80, 150, false},
    {"MASTER PAINTER",
     "Hello, there is a painter copying our work, a true amateur that puts the rest of us geniuses out of business. \n\nGet rid of him.",
     "artstudio_mission", 1, 0, 0, 85, 280, false},
    {"JETPACK SABOTAGE",
     "Good day mister. My competitor is almost finished with his prototype Jetpack X300. \nI can't let him win so I need you to sabotage it!",
     "jetpack_mission", 1, 0, 0, 120, 420, false},
    {"SHOOT THE OFFICE WORKER",
     "Hey, I have a target for you that needs to be shot. In the head. Until he dies.",
     "office_mission", 1, 0, 0, 120, 550, false},
    {"BASEBALL ACCIDENT",
     "This guy is the best batter in the city, we need to injure him before the game on Sunday.\nFind a way to hurt him!",
     "battingCage_mission", 1, 0, 0, 120, 720, false},
    {"EATING CONTEST",
     "Hello, we have a young man that owes us big money, he refuses to pay. We refuse to let him live.\nHe'll be at an eating contest downtown.",
     "eatingContest_mission", 1, 0, 0, 135, 880, false},
    {"TAKE OUT THE TRASH",
     "No names, all I need you to do is take out the garbage man, and make sure you get rid of the body.",
     "garbageTruck_mission", 1, 2, 0, 135, 990, false},
    {"LUKE'S WARM DOGS",
     "Hey listen, I'm a business man. I need you to take out a competitor down in the park who's been selling hot dogs in our area.",
     "hotdog_mission", 1, 5, 0, 135, 1200, false},
    {"SHOOT THE JUGGLER",
     "Hey, there's this guy juggling swords outside our restaurant. He could hurt someone... Can you shoot him?",
     "juggler_mission", 1, 5, 0, 145, 1350, false},
    {"BBQ MAYHEM",
     "I need you to take these people out. They're having a BBQ tonight. \n\nMake it look like an accident!",
     "bbq_mission", 1, 10, 1, 145, 1500, false},
    {"WRECKING INC.",
     "The big corporation REKK Inc are stealing our business. We need you to cause a severe accident",
     "wreckingBall_mission", 1, 10, 2, 145, 1620, false},
    {"COWBOY ROY",
     "I didn't get the part as Cowboy Roy! If you help me get it I'll pay you good. Take him out.",
     "movieset_mission", 1, 15, 1, 145, 1800, false},
    {"HEADBANGER",
     "There's a band playing today at the park. The're known for causing problems and selling drugs.\nCause an accident at their concert!",
     "metalConcert_mission", 1, 15, 1, 150, 1980, false},
    {"OLD BUT GOLD",
     "We need your help, there's a crazy old man in our café just REFUSING to leave. He is ruining our business!",
     "café_mission", 1, 30, 2, 150, 2200, true},
    {"BON APPÉTIT",
     "My wife will be having dinner at Le Sliding Cube later. I want you to shoot whoever she is having dinner with. \nReward is good.",
     "restaurant_mission", 1, 25, 2, 150, 2500, false},
    {"BILL AND HIS BOARD",
     "This is the 14th time this year! Some brat is ruining my billboard by spraying all kinds of nonsense on it! \nThis will be his last time...right?\n /Bill",
     "billboard_mission", 1, 30, 5, 150, 2100, false},
    {"DEAD MAN TWIST",
     "A guy owes us some big money, he's been hiding for months. Turns out he'll be competing today. \n\nTake him down.",
     "swimjump_mission", 1, 35, 2, 150, 2040, false},
    {"SLACKER SMACKER",
     "We've got this millenial slacker dragging his feet around the workshop. \n\nGive him an educational headshot.",
     "motorGarage_mission", 1, 40, 5, 155, 2160, false},
    {"HANS KOCHENBURG",
     "Hans Kochenburg, a very important business man will be arriving in town today by helicopter.\n\nTake him out.",
     "helipad_mission", 1, 80, 4, 155, 2280, true},
    {"CREEP KILLER",
     "We've found child pornography on an employee's computer. \nDon't go easy on him.",
     "office2_mission", 1, 60, 5, 155, 2400, false},
    {"TRAINSPOTTING",
     "A woman named Lana, is secretly selling business secrets overseas. We need to send a strong message. \nBlow her brains out.",
     "trainstation_mission", 1, 70, 8, 155, 2520, false},
    {"WHITE KNIGHT",
     "I promised my date tonight to win her a giant teddy bear. Problem is I can't shoot for shit. \n\nPlease help me get laid!!",
     "tivoli_mission", 1, 80, 6, 158, 2640, false},
    {"TWO FOR ONE",
     "Bloody rascals! They are vandalizing my building with their spraying. \n\nShoot them both!",
     "graffiti_mission", 1, 90, 6, 160, 2760, false},
};

// Slot 1 of the catalogue. A row's position is its mission index, so INNER PIECES is mission 0
// here, and inserting a row shifts the index of those after it. The figures are not sorted: coins
// fall from 4080 for TIGHT ROPE to 3500 for MORNING GLORY, so nothing may assume that a later row
// pays more.
const MissionRow kDealer1[] = {
    {"INNER PIECES",
     "We've been robbed of 100k from one of our employees. He thinks he's gotten away with it.\nI heard he's doing Taichi in the mountains",
     "taichi_mission", 1, 160, 5, 165, 2880, true},
    {"DJ'S LAST DROP",
     "We need you to take out DJ DROPPINGS, he'll be playing tonight at Arena 51.\n\nMake sure it's a clean shot.",
     "dj_mission", 1, 120, 0, 165, 3000, false},
    {"SPLIT DECISION",
     "Peter enjoys woodworking, but he also enjoys scamming people.\n\nMake the world a better place.",
     "circularSaw_mission", 1, 130, 6, 165, 3120, false},
    {"BULLETHOLE IN ONE",
     "Our target for today is out playing golf this afternoon.\nApparently he's shit at it. Anyway, take him out.",
     "golfCourse_mission", 1, 140, 4, 165, 3240, false},
    {"WIND TURBINE",
     "The wind turbine is driving me crazy. They built it next to my house! Stop the repairman, give me peace.",
     "windTurbine_mission", 1, 150, 8, 165, 3360, false},
    {"BACKDOOR BONANZA",
     "The chef at Bonanza tried to drug us out. God knows what would've happened. Stop him from doing it to anyone else!\nTake him out.",
     "backdoorB_mission", 1, 220, 4, 165, 3480, true},
    {"SPYKITE",
     "Help me, a creep is spying on me and videotaping me!\n\nMake it stop!",
     "spydrone1_mission", 1, 160, 8, 165, 3600, false},
    {"ASS TO GRASS",
     "This guy's been loaning money from me, but he never pays back. He mow lawns down at the training arena, shoot him.",
     "lawnmowing_mission", 1, 150, 4, 165, 3720, false},
    {"DOUBLE CROSSED",
     "Sure, he might be a good guy. But he double-crossed me forcing me out of my own company! \nEliminate him!",
     "balcony_mission", 1, 190, 8, 165, 3840, false},
    {"TIGHT ROPE",
     "Balancing Bruno is trying to break my record today. I can't let that happen. \nTake him out.",
     "tightrope_mission", 1, 200, 4, 165, 4080, false},
    {"MORNING GLORY",
     "This man has been hiding for years, he's wanted in 8 countries for selling people's identity. Take him out.",
     "morningGlory_mission", 1, 300, 8, 165, 3500, true},
    {"STREAM SNIPING",
     "A world-famous streamer has been put on the hitlist. The reward is good for anyone who takes him down.\nUp for it?",
     "gamerStreaming_mission", 1, 250, 8, 165, 3600, false},
    {"SPY DRONE",
     "He's back! This time with a drone and video camera! Please destroy it for me.\nLove, Miranda",
     "spydrone2_mission", 1, 260, 6, 165, 3300, false},
    {"UNDER THE HOOD",
     "A car mechanic downtown may seem like a decent man. But he's running some kidnapping gang on his sparetime.\nEliminate.",
     "junkyard_mission", 1, 270, 6, 165, 4200, false},
    {"PARTY POOPER",
     "I'm beeing blackmailed by the VP of Vedela INC.\nThey're having a party tonight, shoot him!",
     "partyBoat_mission", 1, 280, 10, 165, 4320, false},
    {"CAR SALESMAN",
     "A salesman has been selling bad cars for months now. Total scam artist! \nHe needs some karma.",
     "carSalesman_mission", 1, 500, 12, 165, 4440, true},
    {"MODEL PHOTOSHOT",
     "We need  you to take out a photomodel named Isabell Donna, she's bad for business.",
     "model_mission", 1, 450, 15, 165, 4500, false},
    {"THE PERFECT ANGLE",
     "blixxieSphinx is constantly on instaslam making us all look bad. If you get rid of her the world will be better.\nAlso follow me on instaslam",
     "thot_mission", 1, 550, 15, 165, 5400, false},
};

// Slot 2. These rows cost 2 energy where those of the first two tables cost 1. The last three
// share the same numbers and differ only in their texts and label.
const MissionRow kDealer2[] = {
    {"BLACKSPLIT",
     "Good day, we're going to need protection when meeting Blacksplit for a shipment deal.\nThe reward is good if all goes well.",
     "airfield_mission", 2, 20, 3, 162, 3500, false},
    {"BLOOD AND OIL",
     "Hey listen, we've run into some problems at the oil rig. It's been taken over by pirates.\n\nGet rid of all of them!",
     "guardHeli_mission", 2, 25, 3, 300, 5000, false},
    {"INDUSTRY SILO",
     "We're gonna need some assistance today when meeting the cartel. \nHelp us wipe them out.",
     "indostrySilo_mission", 2, 40, 5, 165, 5650, false},
    {"LIGHTHOUSE LIGHT UP",
     "A group of thugs have set up an outpost at the lighthouse. We need you to take them all out.",
     "lighthouse_mission", 2, 40, 5, 165, 5650, false},
    {"SHIPPY BUSINESS",
     "There are some dangerous men in the harbor preparing shipment of drugs. Kill all of them.",
     "shipyard_mission", 2, 40, 5, 165, 5650, false},
};

// Slot 4; the number in the name skips 3 to match the dealer id. With distance and wind at 0, a
// level step changes only the rewards of this contract: 165 xp becomes 330 and 1800 coins become
// 3600.
const MissionRow kDealer4[] = {
    {"INFILTRATION",
     "We need you to break into Sisu Tower, retrieve a suitcase from the vault and assassinate the CEO. Are you the man for the job?",
     "infiltration_mission", 2, 0, 0, 165, 1800, false},
};

// Takes the table by reference to an array so that N is deduced from it. Rows can then be added or
// removed without keeping a count anywhere, and a bare pointer, which has lost its length, does
// not compile.
template <std::size_t N>
std::shared_ptr<Dealer> makeDealer(const MissionRow (&rows)[N]) {
    auto dealer = std::make_shared<Dealer>();
    for (const MissionRow& row : rows) {
        // Appends in table order, which is what makes the row number the index that getMission
        // expects.
        dealer->createMission(row.title, row.description, row.label, row.energy, row.distance, row.wind, row.xp,
                              row.coins, row.hard);
    }
    return dealer;
}

}  // namespace

// Each table is built into its own Dealer, so a level step on one dealer leaves the others alone.
// The list below must keep its order and its null entry: without the null, dealer4 would move to
// id 3 and id 4 would be out of range.
DealerHandler::DealerHandler() {
    auto dealer0 = makeDealer(kDealer0);
    auto dealer1 = makeDealer(kDealer1);
    auto dealer2 = makeDealer(kDealer2);
    auto dealer4 = makeDealer(kDealer4);
    // Id 3 is the wanted board: no dealer.
    dealersArray = {dealer0, dealer1, dealer2, nullptr, dealer4};
}

// The one checked way from an id to a dealer. It is const yet returns a Dealer that can be
// modified, since a const vector of shared_ptr does not make the pointed-to objects const;
// updateMissionAttributes relies on this.
Dealer& DealerHandler::dealer(int dealerId) const {
    // The range tests must come first, because the null test indexes the vector. With five slots,
    // id 5 stops at the size test, while id 3 passes it and is caught by the null test. Both end
    // in the same error, which names the slot, for example dealersArray[3].
    if (dealerId < 0 || static_cast<std::size_t>(dealerId) >= dealersArray.size() || !dealersArray[dealerId]) {
        throw platform::ScriptError::nullReference("dealersArray[" + std::to_string(dealerId) + "]");
    }
    return *dealersArray[dealerId];
}

// Counts the missions held now, not the table rows, so missions added later through createMission
// are included.
int DealerHandler::getTotalMissions(const platform::Value& dealerId) const {
    return static_cast<int>(dealer(dealerId.toInt()).missionsArray.size());
}

// The two arguments fail differently: a dealer id without a dealer throws from dealer(), while a
// bad index gives a null pointer that the caller has to test. The result shares ownership with the
// catalogue, so the caller sees later level steps on the mission, and its own changes show in the
// catalogue.
std::shared_ptr<Mission> DealerHandler::getMission(const platform::Value& dealerId,
                                                   const platform::Value& index) const {
    const auto& missions = dealer(dealerId.toInt()).missionsArray;
    const int i = index.toInt();
    // A negative index gives null as well. For the 23 missions of dealer 0, index 22 is the last
    // that returns a mission, and 23 gives null.
    if (i < 0 || static_cast<std::size_t>(i) >= missions.size()) return nullptr;
    return missions[i];
}

// Raises every mission of one dealer by one step. Calls add up and there is no step back, so it
// must run exactly once for each level gained.
void DealerHandler::updateMissionAttributes(int dealerId) {
    dealer(dealerId).updateMissionAttributes();
}

// Writes one entry per slot, empty ones included, so an entry's position in the dump is still its
// dealer id.
platform::Value DealerHandler::toValue() const {
    platform::Value dealers = platform::Value::array();
    for (const auto& entry : dealersArray) {
        // The empty slot of the wanted board shows as 0, as the game keeps it.
        dealers.push(entry ? entry->toValue() : platform::Value(0));
    }
    return platform::Value::object({{"dealersArray", dealers}});
}

}  // namespace longshot

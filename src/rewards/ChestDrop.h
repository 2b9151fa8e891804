#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace longshot {

class Weapon;

// What a reward chest holds: one item (a rifle part at a level, or a whole
// rifle), bucks and charges of one power-up. Fields a chest kind does not
// draw stay empty.
struct ChestDrop {
    std::optional<int> wpnID;
    std::optional<int> partID;
    std::optional<int> partLevel;
    std::string wpnName;
    std::string ic_id;
    int money = 0;
    std::optional<int> powerUpID;
    std::optional<int> powerUpAmount;
    std::string chestType;
    bool alreadyOwn = false;

    // The next number in [0, 1) of the draw.
    using DrawSource = std::function<double()>;
    using TraceLine = std::function<void(const std::string&)>;

    // What a chest draw reads of the game.
    struct Catalogue {
        const std::vector<std::shared_ptr<Weapon>>& weapons;
        int chestFullWeaponPrice;
        int bucksPerGoldRate;
    };

    // Draws a chest of `chestType` ("parts" or "full"; anything else gives
    // the empty record). Changes nothing; the full chest writes its trace lines.
    static ChestDrop draw(int partLevel, const std::string& chestType, const Catalogue& catalogue,
                          const DrawSource& random, const TraceLine& trace);

    // The name of part 1 to 4 ("Stock", "Frame", "Scope", "Mag"); "none" otherwise.
    static std::string partName(int partID);
    // The rifle's level field of part 1 to 4, or null.
    static int* partLevelOf(Weapon& weapon, int partID);
};

}  // namespace longshot

#pragma once

#include <memory>
#include <vector>

#include "classes/Dealer.h"
#include "platform/value/Value.h"

namespace longshot {

// The catalogue of dealers by dealer id. Id 3 (the wanted board) holds no
// dealer; id 5 (the hostage missions) lies past the end.
class DealerHandler {
public:
    DealerHandler();

    // Ids are taken as int(id). An id without a dealer (3, 5, ...) raises a
    // null-reference ScriptError.
    int getTotalMissions(const platform::Value& dealerId) const;
    // Null past the end of the dealer's list.
    std::shared_ptr<Mission> getMission(const platform::Value& dealerId, const platform::Value& index) const;
    void updateMissionAttributes(int dealerId);

    // The catalogue as plain records, for state dumps.
    platform::Value toValue() const;

    std::vector<std::shared_ptr<Dealer>> dealersArray;

private:
    Dealer& dealer(int dealerId) const;
};

}  // namespace longshot

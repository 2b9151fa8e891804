// Random looks of generated people: a face and a hat frame, and a gender.
#include "core/MainTimeline.h"
#include "platform/player/Math.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

Value MainTimeline::getRandomLooks() {
    setCrashTags("getRandomLooks");
    const int face = platform::Convert::toInt32(platform::Math::random() * 36 + 2);
    const int hat = platform::Convert::toInt32(platform::Math::random() * 45 + 2);
    return looksFor(face, hat);
}

Value MainTimeline::looksFor(int face, int hat) const {
    std::string gender = "male";
    const std::size_t pairs = looksArrayExc.isArray() ? looksArrayExc.asArray().size() : 0;
    const std::size_t females = femaleAttributesArray.isArray() ? femaleAttributesArray.asArray().size() : 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const Value pair = looksArrayExc.at(i);
        // The pairs of one face stand in rising hat order, so a hat on a run
        // of excluded hats climbs past the whole run in one pass.
        if (face == pair.get("face").toInt() && hat == pair.get("hat").toInt()) ++hat;
        for (std::size_t j = 0; j < females; ++j) {
            const int attribute = femaleAttributesArray.at(j).toInt();
            if (face == attribute || hat == attribute) gender = "female";
        }
    }
    Value look = Value::object();
    look.set("face", face);
    look.set("hat", hat);
    look.set("gender", gender);
    return look;
}

}  // namespace longshot

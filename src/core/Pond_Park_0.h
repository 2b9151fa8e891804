#pragma once

#include "platform/display/BitmapData.h"

namespace longshot {

// Background picture of the wanted scene "map_pondPark": the library picture Pond_Park_0.
class Pond_Park_0 : public platform::BitmapData {
public:
    Pond_Park_0(int width, int height);
};

}  // namespace longshot

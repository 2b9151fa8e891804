#pragma once

#include "platform/display/BitmapData.h"

namespace longshot {

// Background picture of the wanted scene "map_olgaSquare": the library picture Olga_Square_0.
class Olga_Square_0 : public platform::BitmapData {
public:
    Olga_Square_0(int width, int height);
};

}  // namespace longshot

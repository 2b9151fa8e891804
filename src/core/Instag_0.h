#pragma once

#include "platform/display/BitmapData.h"

namespace longshot {

// Background picture of the wanted scene "map_instacorner": the library picture Instag_0.
class Instag_0 : public platform::BitmapData {
public:
    Instag_0(int width, int height);
};

}  // namespace longshot

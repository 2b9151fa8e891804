#pragma once

namespace platform {

struct Point {
    double x = 0, y = 0;
};

}  // namespace platform

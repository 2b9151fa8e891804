#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// One row of the result screen's score: category, count, points.
class mc_scoreType : public platform::MovieClip {
public:
    void show(const std::string& label, const std::string& count, const std::string& points);

    platform::NamedChild<platform::TextField> txt1{this, "txt1"};
    platform::NamedChild<platform::TextField> txt2{this, "txt2"};
    platform::NamedChild<platform::TextField> txt3{this, "txt3"};
};

}  // namespace longshot

/*
 * Fills the three texts of a score row from ready-made strings, skipping a text that is absent.
 */
#include "progression/mc_scoreType.h"

namespace longshot {

void mc_scoreType::show(const std::string& label, const std::string& count, const std::string& points) {
    if (txt1) txt1->setText(label);
    if (txt2) txt2->setText(count);
    if (txt3) txt3->setText(points);
}

}  // namespace longshot

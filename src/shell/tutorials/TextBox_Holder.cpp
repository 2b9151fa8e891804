/*
 * Defines only the constructor; member initialisers bind the two children.
 */
#include "shell/tutorials/TextBox_Holder.h"

namespace longshot {

TextBox_Holder::TextBox_Holder() = default;

}  // namespace longshot

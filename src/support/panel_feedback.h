#pragma once
#include "core/screen.h"

namespace md {

class PanelFeedback : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md

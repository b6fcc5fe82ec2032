#pragma once
#include "core/screen.h"

namespace md {

class PanelToday : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md

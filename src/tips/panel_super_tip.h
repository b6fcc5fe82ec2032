#pragma once
#include "core/screen.h"

namespace md {

class PanelSuperTip : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md

#pragma once
#include "core/screen.h"

namespace md {

class PanelLive : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md

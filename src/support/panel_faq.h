#pragma once
#include "core/screen.h"

namespace md {

class PanelFAQ : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md

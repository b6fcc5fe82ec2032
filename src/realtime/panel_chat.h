#pragma once
#include "core/screen.h"

namespace md {

class PanelChat : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md

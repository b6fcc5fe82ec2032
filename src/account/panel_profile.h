#pragma once
#include "core/screen.h"

namespace md {

class PanelProfile : public Screen {
public:
    using Screen::Screen;
};

}  // namespace md
